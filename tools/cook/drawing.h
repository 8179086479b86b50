#pragma once

#include <functional>
#include <source_location>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "tools/cook/canvas.h"
#include "tools/cook/studio.h"

namespace cook {

using Colours = std::vector<rt::Colour>;

// A drawing made in code, named in recipes as "draw:NAME:RRGGBB..."; its arguments are
// colours, exactly `colours` of them. It draws into the whole frame it is given (a layer
// placed in a part of the picture gets a frame of that part's size). `source` is the file
// that draws it: a change to that file cooks again the pictures that use the drawing, and
// only those.
struct Drawing {
    std::string_view name;
    int colours;
    std::function<void(const Frame&, const Colours&, Studio&)> draw;
    std::string_view source = {};
};

// The drawings of one file, each marked as drawn by the file that calls this.
std::vector<Drawing> from_here(std::vector<Drawing> drawings,
                               std::source_location here = std::source_location::current());

}  // namespace cook
