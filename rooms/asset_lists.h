#pragma once

#include <vector>

#include "runtime/assets.h"

namespace rooms {

// The sound list: every sound at its place (activities pick some by place), made of the
// parts below in this order.
const std::vector<rt::Sound>& sound_list();
// The picture list: every picture with its size, origin, frames and recipe, made of the
// parts below.
const std::vector<rt::Picture>& picture_list();

// Each subsystem's part of the lists, in its own file.
std::vector<rt::Sound> shell_sounds();
std::vector<rt::Sound> card_sounds();
std::vector<rt::Sound> number_and_word_sounds();

std::vector<rt::Picture> shell_pictures();
std::vector<rt::Picture> card_pictures();
std::vector<rt::Picture> number_and_word_pictures();

}  // namespace rooms
