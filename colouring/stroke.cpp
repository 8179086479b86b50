/*
 * Paints one frame's move as a row of filled circles, stamped from the pointer's new position back
 * toward the old one.
 */
#include "colouring/stroke.h"

#include <cmath>

namespace colouring {

void stamp_stroke(rt::Renderer& out, const rt::Segment& move, double radius, rt::Colour colour,
                  bool erase) {
    const auto [x0, y0, x1, y1] = move;
    const double d = std::hypot(x1 - x0, y1 - y0);
    const bool jump = d > max_reach;
    // A move of 1500 gives spacing 2.5 and 601 circles, the last on the start; one of 10.4 gives
    // 11, the last 0.4 short of it.
    const double spacing = jump ? d / max_reach : 1;
    const int circles = static_cast<int>(std::floor(jump ? max_reach : d)) + 1;
    out.set_blend(erase ? rt::BlendMode::subtract : rt::BlendMode::normal);
    for (int k = 0; k < circles; ++k) {
        // At distance f = d - k × spacing from the previous position, toward the pointer.
        const double t = d > 0 ? (d - k * spacing) / d : 0;
        out.fill_circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, erase ? rt::white : colour,
                        1);
    }
    out.set_blend(rt::BlendMode::normal);
}

}  // namespace colouring
