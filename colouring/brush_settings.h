#pragma once

#include <array>
#include <optional>

#include "colouring/palette.h"
#include "runtime/colour.h"

namespace colouring {

// The brush, shared by the pad, the tool buttons and obj_settings for the whole run (made
// with the colouring types, each of which holds it): the three radii, the current radius (always
// one of them), the paint colour and the eraser (1 while on). The kept settings carry the brush
// from one page to the next: each pad saves them when its page ends and takes them up when it is
// made, if s_brushsize holds a value; obj_settings unsets them.
struct BrushSettings {
    std::array<double, 3> brushsizes{8, 16, 22};
    double brushsize = 16;
    rt::Colour brushcolor = brushcolors[0];
    int erase = 0;

    std::optional<double> s_brushsize;
    std::optional<rt::Colour> s_brushcolor;
    std::optional<int> s_erase;
};

}  // namespace colouring
