#pragma once

#include <string>
#include <vector>

namespace colouring {

// The colouring pages in room order, rm_coloring_01 first: each page shows the outline of
// one thing the app teaches, its own outline type (obj_coloring_out_1, _2 ...) with the
// picture spr_coloring_THING, drawn by the cooker's drawing page_THING.
struct ColouringPage {
    std::string outline;  // the outline's type
    std::string thing;
    std::string picture() const { return "spr_coloring_" + thing; }
};
const std::vector<ColouringPage>& colouring_pages();

// Every page's pad, which makes the tool buttons and keeps the canvas.
inline constexpr const char* notepad_type = "obj_notepad";

// The outline's picture fills the canvas between the tool buttons on the left and the page
// buttons, its origin in its middle.
inline constexpr int outline_width = 1280;
inline constexpr int outline_height = 1020;
inline constexpr double outline_x = 900;
inline constexpr double outline_y = 540;

// The page buttons in the lower corners of the canvas, clear of the tools and the strip.
inline constexpr double previous_page_x = 110;
inline constexpr double next_page_x = 1650;
inline constexpr double page_button_y = 975;

}  // namespace colouring
