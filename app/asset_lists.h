#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rooms {

// The sound list: every sound of every part at its place (the activities pick some by
// place), a sound that several parts say standing once.
const std::vector<rt::Sound>& sound_list();
// The picture list: every picture of every part with its size, origin, frames and recipe.
const std::vector<rt::Picture>& picture_list();

}  // namespace rooms
