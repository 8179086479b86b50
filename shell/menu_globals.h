#pragma once

#include <vector>

namespace shell {

// The menu's global values, shared by the carousel, its boxes and the scroll memory for
// the whole run.
struct MenuGlobals {
    double scroll = 0;         // how far every box stands from its start x
    int selected = 0;          // id of the box a tap chose to glide in; 0 for none
    double mouse_start = 0;    // pointer x when the current (or last) hold entered the band
    std::vector<double> save;  // scroll memory: `scroll` as each room was last left
};

}  // namespace shell
