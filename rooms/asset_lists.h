#pragma once

#include <vector>

#include "runtime/assets.h"

namespace rooms {

// The sound list: every sound at its place (activities pick some by place).
const std::vector<rt::Sound>& sound_list();
// The picture list: every picture with its size, origin, frames and recipe.
const std::vector<rt::Picture>& picture_list();

// The pictures of the app shell: the menu boxes and the buttons.
std::vector<rt::Picture> shell_pictures();

}  // namespace rooms
