#pragma once

#include <optional>

#include "runtime/world.h"

namespace colouring {

// The palette strip of one pad: cwidth wide along the right edge of the room, its 50 cells
// offset by `scroll` (0 or below). A hold in the strip scrolls it, following the finger one
// to one from where the hold entered it, between its top cell at the top of the room and
// its last cell at the bottom; it stops where the finger lifts. A hold that moved at most
// tap_slop from where it entered the strip, lifting in the strip, is a palette tap: it
// picks the cell under the finger.
struct PaletteStrip {
    static constexpr double tap_slop = 15;

    // The frame's palette tap (the picked cell, if any), then its scrolling.
    std::optional<int> step(const rt::Pointer& pointer, double w, double h);
    // Every cell, also those outside the room.
    void draw(rt::Renderer& out, double w) const;

    double scroll = 0;
    double mouse_start = 0;   // the pointer's y in the current (or last) hold's first frame here
    double scroll_start = 0;  // scroll in that frame
    bool mouse_set = false;   // the current hold's start is recorded
    double travel = 0;        // how far the current hold moved from mouse_start in the strip

private:
    // The first cell whose box holds the point, edges included (the upper one on the line
    // between two); none beside the strip or past its last cell.
    std::optional<int> cell_at(double x, double y, double w) const;
    std::optional<int> tap(const rt::Pointer& pointer, double w, double h);
    void start_hold(double y);
};

}  // namespace colouring
