#pragma once

#include <vector>

#include "tools/cook/drawing.h"

namespace cook {

// The shell's drawings: the card every picture stands on, the simple shapes of the menu
// boxes, the title and its sky (shell_drawings.cpp, title.cpp), and the round buttons
// (button_drawings.cpp).
std::vector<Drawing> shell_drawings();
std::vector<Drawing> button_drawings();

void draw_title(const Frame& frame, Studio& studio);
void draw_sky(const Frame& frame);

}  // namespace cook
