#pragma once

#include <array>
#include <string>

#include "kit/shared_names.h"
#include "runtime/room.h"

namespace kit {

// Where things stand, the same in every room of the app: the centre column, the close
// button in the top right corner, a back button in the top left one, the paging buttons at
// mid-height by the side edges (clear of the close button's corner), the backdrop behind
// everything with its origin at the top left corner.
inline constexpr double centre_x = 960;
inline constexpr double centre_y = 540;
inline constexpr double top_row_y = 96;
inline constexpr double close_x = 1856;
inline constexpr double close_y = 64;
inline constexpr double back_x = 96;
inline constexpr double previous_x = 150;
inline constexpr double next_x = 1770;
inline constexpr double pager_y = 560;
inline constexpr double backdrop_depth = 1000;

inline rt::Placement at(const std::string& type, double x, double y) {
    return {.type = type, .x = x, .y = y};
}

// A picture that only shows itself (room content of type obj_picture).
inline rt::Placement picture(const std::string& name, double x, double y, double depth,
                             int frame = 0) {
    return {.type = obj_picture, .x = x, .y = y, .depth = depth, .frame = frame, .picture = name};
}

inline rt::Placement backdrop(const std::string& name) {
    return picture(name, 0, 0, backdrop_depth);
}

inline rt::Placement close_button(const std::string& type) {
    return at(type, close_x, close_y);
}

inline rt::Placement back_button(const std::string& type) {
    return at(type, back_x, top_row_y);
}

// The six bright colours that letters and digits take turns in, wherever they stand, each
// with the ink of a letter set on a tile of that colour: white where it stands out at
// least 4.5 to 1, else a near black. Every colour stands out at least 3 to 1 on white and on
// the warm cream cards, as large letters need.
struct LetterColour {
    const char* fill;
    const char* ink;
};
inline constexpr const char* dark_ink = "212121";
inline constexpr std::array<LetterColour, 6> letter_colours{{{"C62828", "FFFFFF"},
                                                             {"1976D2", "FFFFFF"},
                                                             {"2E7D32", "FFFFFF"},
                                                             {"EB6100", dark_ink},
                                                             {"8E24AA", "FFFFFF"},
                                                             {"00796B", "FFFFFF"}}};
inline const char* letter_colour(int index) {
    return letter_colours[static_cast<std::size_t>(index) % letter_colours.size()].fill;
}
inline const char* letter_ink(int index) {
    return letter_colours[static_cast<std::size_t>(index) % letter_colours.size()].ink;
}

// A text of a set of cards in Andika Bold, at the size at which the set's widest text fits
// its box, so that every card of the set shows its text at one size.
inline std::string sized_text(const std::string& widest, const std::string& text,
                              const std::string& colour) {
    return "sized:" + widest + ":" + text + ":" + colour;
}

// The widest texts of the sets of cards in Andika Bold: of the letters in both cases, the
// capitals and the small letters, and of the numbers up to 10, 99 and 100.
inline constexpr const char* widest_letter_pair = "Ww";
inline constexpr const char* widest_capital = "W";
inline constexpr const char* widest_small_letter = "m";
inline constexpr const char* widest_number_to_10 = "10";
inline constexpr const char* widest_number_to_99 = "94";
inline constexpr const char* widest_number_to_100 = "100";

}  // namespace kit
