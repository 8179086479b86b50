#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "kit/room_layout.h"

namespace kit::things {

// A colour a child learns to name: its name, the sound that says it, its paint, and the ink
// of its word on a card of its paint (white where it stands out at least 4.5 to 1, else a
// near black).
struct Colour {
    const char* name;
    const char* sound;
    const char* paint;
    const char* word_ink;
};

using kit::dark_ink;
inline constexpr const char* white_ink = "FFFFFF";

inline constexpr Colour red{"red", "snd_red", "C62828", white_ink};
inline constexpr Colour blue{"blue", "snd_blue", "1976D2", white_ink};
inline constexpr Colour yellow{"yellow", "snd_yellow", "FDD835", dark_ink};
inline constexpr Colour green{"green", "snd_green", "43A047", dark_ink};
inline constexpr Colour orange{"orange", "snd_orange", "FB8C00", dark_ink};
inline constexpr Colour pink{"pink", "snd_pink", "F06292", dark_ink};
inline constexpr Colour purple{"purple", "snd_purple", "8E24AA", white_ink};
inline constexpr Colour brown{"brown", "snd_brown", "795548", white_ink};
inline constexpr Colour black{"black", "snd_black", "212121", white_ink};
inline constexpr Colour white{"white", "snd_white", "FFFFFF", dark_ink};
inline constexpr Colour grey{"grey", "snd_grey", "9E9E9E", dark_ink};

// The eleven colours in the order the colour cards teach them, red first.
inline constexpr std::array<const Colour*, 11> colours{
    &red, &blue, &yellow, &green, &orange, &pink, &purple, &brown, &black, &white, &grey};

// The same colours in the order of their names, as the colour words are listed. Sorted by
// hand: the phones' standard library (libc++ before 15) has no constexpr sort.
constexpr std::array<const Colour*, 11> colours_by_name() {
    std::array<const Colour*, 11> out = colours;
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i;
             j > 0 && std::string_view(out[j]->name) < std::string_view(out[j - 1]->name); --j) {
            std::swap(out[j], out[j - 1]);
        }
    }
    return out;
}

// The colour of this name; nullptr when it is none of the eleven.
constexpr const Colour* colour_named(std::string_view name) {
    for (const Colour* c : colours) {
        if (name == c->name) return c;
    }
    return nullptr;
}

}  // namespace kit::things
