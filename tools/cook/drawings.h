#pragma once

#include <string_view>
#include <vector>

#include "tools/cook/drawing.h"

namespace cook {

// Every drawing there is: each part of the app brings the drawings of its own pictures
// (app/activity_table.h). A name that stands twice is an error.
const std::vector<Drawing>& all_drawings();

// The drawing of this name; an unknown name is an error that lists the known ones.
const Drawing& drawing_named(std::string_view name);

// Draws the drawing of this name into the frame; an unknown name or the wrong number of
// colours is an error.
void draw_named(const Frame& frame, std::string_view name, const std::vector<rt::Colour>& colours,
                Studio& studio);

}  // namespace cook
