#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "tools/cook/canvas.h"
#include "tools/cook/studio.h"

namespace cook {

using Colours = std::vector<rt::Colour>;

// A drawing made in code, named in recipes as "draw:NAME:RRGGBB..."; its arguments are
// colours, exactly `colours` of them. It draws into the whole frame it is given (a layer
// placed in a part of the picture gets a frame of that part's size).
struct Drawing {
    std::string_view name;
    int colours;
    std::function<void(const Frame&, const Colours&, Studio&)> draw;
};

// The registry is gathered from one part per subsystem or kind of thing, each in its own file:
// the shell's shapes, cards and title (drawings.cpp) and round buttons (button_drawings.cpp);
// the talking cards' shapes, swatches and backdrops (card_drawings.cpp), fruits
// (fruit_drawings.cpp), vegetables (vegetable_drawings.cpp) and animals (animal_drawings.cpp);
// number learning's tracing outlines (number_drawings.cpp) and things (number_things.cpp). A
// name may stand in only one part.
std::vector<Drawing> shell_drawings();
std::vector<Drawing> button_drawings();
std::vector<Drawing> card_drawings();
std::vector<Drawing> fruit_drawings();
std::vector<Drawing> vegetable_drawings();
std::vector<Drawing> animal_drawings();
std::vector<Drawing> number_drawings();
std::vector<Drawing> number_thing_drawings();

// Every drawing there is, from all parts; a name that stands twice is an error.
std::vector<Drawing> all_drawings();

// Draws the drawing of this name into the frame; an unknown name or the wrong number of
// colours is an error.
void draw_named(const Frame& frame, std::string_view name, const std::vector<rt::Colour>& colours,
                Studio& studio);

// The title screen (title.cpp), and its sky alone: the menus' backdrop.
void draw_title(const Frame& frame, Studio& studio);
void draw_sky(const Frame& frame);

}  // namespace cook
