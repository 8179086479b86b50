#include "colouring/palette_strip.h"

#include <algorithm>
#include <cmath>

#include "colouring/palette.h"

namespace colouring {

namespace {

bool in_strip(double x, double y, double w, double h) {
    return x >= w - cwidth && x <= w && y >= 0 && y <= h;
}

}  // namespace

void PaletteStrip::start_hold(double y) {
    mouse_start = y;
    scroll_start = scroll;
    mouse_set = true;
    travel = 0;
}

std::optional<int> PaletteStrip::step(const rt::Pointer& pointer, double w, double h) {
    const std::optional<int> picked = tap(pointer, w, h);
    if (pointer.pressed) {
        // A press begins a hold of its own, also one that comes down in the frame in which
        // the last hold lifted: it never scrolls from that hold's start.
        mouse_set = false;
    }
    if (pointer.held && in_strip(pointer.x, pointer.y, w, h)) {
        if (!mouse_set) {
            start_hold(pointer.y);
        }
        travel = std::max(travel, std::abs(pointer.y - mouse_start));
        if (h < strip_length) {
            scroll = std::clamp(scroll_start + pointer.y - mouse_start, -(strip_length - h), 0.0);
        }
    }
    if (!pointer.held) {
        mouse_set = false;
    }
    return picked;
}

// Only a hold that was in the strip can tap, measured against its own start: a finger that
// went down and up within one frame was there where it lifted.
std::optional<int> PaletteStrip::tap(const rt::Pointer& pointer, double w, double h) {
    if (!pointer.released) {
        return std::nullopt;
    }
    if (pointer.pressed && !pointer.held && in_strip(pointer.x, pointer.y, w, h)) {
        start_hold(pointer.y);
    }
    if (!mouse_set || pointer.x <= w - cwidth ||
        std::max(travel, std::abs(pointer.y - mouse_start)) > tap_slop) {
        return std::nullopt;
    }
    return cell_at(pointer.x, pointer.y, w);
}

std::optional<int> PaletteStrip::cell_at(double x, double y, double w) const {
    if (x < w - cwidth || x > w) {
        return std::nullopt;
    }
    for (std::size_t f = 0; f < brushcolors.size(); ++f) {
        const double top = static_cast<double>(f) * cheight + scroll;
        if (y >= top && y <= top + cheight) {
            return static_cast<int>(f);
        }
    }
    return std::nullopt;
}

void PaletteStrip::draw(rt::Renderer& out, double w) const {
    for (std::size_t f = 0; f < brushcolors.size(); ++f) {
        const double top = static_cast<double>(f) * cheight + scroll;
        out.fill_rect(w - cwidth, top, w, top + cheight, brushcolors[f], 1);
    }
}

}  // namespace colouring
