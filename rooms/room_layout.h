#pragma once

#include <array>
#include <string>
#include <utility>

#include "runtime/room.h"

namespace rooms {

// Where the buttons stand, the same in every room: the close button in the top right
// corner, a back button in the top left one.
inline constexpr double top_row_y = 96;
inline constexpr double close_x = 1856;
inline constexpr double close_y = 64;
inline constexpr double back_x = 96;

inline constexpr std::array<std::pair<const char*, double>, 5> main_menu_buttons{{
    {"obj_menu_rate_btn", 96},
    {"obj_menu_share_btn", 256},
    {"obj_more_apps_button", 1504},
    {"obj_button_no_ads", 1664},
    {"obj_menu_close_btn", 1824},
}};

inline rt::Placement close_button(const std::string& type) {
    return {.type = type, .x = close_x, .y = close_y};
}

inline rt::Placement back_button(const std::string& type) {
    return {.type = type, .x = back_x, .y = top_row_y};
}

}  // namespace rooms
