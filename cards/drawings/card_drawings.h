#pragma once

#include <vector>

#include "tools/cook/drawing.h"

namespace cook {

// The talking cards' drawings, one part per kind of thing: the shapes, swatches and
// backdrops (card_drawings.cpp), the fruits, vegetables and animals that have no emoji,
// the tracing outlines (number_drawings.cpp) and the things of the number and word rooms
// (number_things.cpp).
std::vector<Drawing> card_drawings();
std::vector<Drawing> fruit_drawings();
std::vector<Drawing> vegetable_drawings();
std::vector<Drawing> animal_drawings();
std::vector<Drawing> number_drawings();
std::vector<Drawing> number_thing_drawings();

}  // namespace cook
