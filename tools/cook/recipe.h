#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "tools/cook/canvas.h"

namespace cook {

// A sound recipe: "say:WORDS" (the voice speaks the words), "say@PACE:WORDS" (at PACE times
// the voice's own pace: "say@1.2:Touch" a fifth quicker, for a word that must end before
// the next sound) or "synth:NAME" (an effect). Words of several sentences ("say:Oops! Try
// again!") are said a sentence at a time, each by itself, and a breath parts them.
struct SoundRecipe {
    enum class Kind { say, synth };
    Kind kind = Kind::say;
    std::string text;
    double pace = 1;

    // The phrases of the words, in order: the text split after each '.', '!' or '?' that a
    // space follows (the whole text when none does), the spaces between them left out.
    std::vector<std::string> phrases() const;
};

SoundRecipe parse_sound_recipe(std::string_view recipe);

// One layer of a picture frame, "kind:arg:arg...", e.g. "draw:circle:43A047", drawn into
// the whole frame; or "@X,Y,W,H:kind:arg...", drawn into that part of the frame only (in
// the picture's units from the frame's top left corner), as into a frame of that size.
struct Layer {
    std::optional<Box> area;
    std::string kind;
    std::vector<std::string> args;
};
// A frame is one or more layers joined by '&', drawn in order (the first is at the back).
using FrameRecipe = std::vector<Layer>;

// A picture recipe: frames joined by '|', from the first frame to the last.
std::vector<FrameRecipe> parse_picture_recipe(std::string_view recipe);

// "RRGGBB" in hexadecimal.
rt::Colour parse_colour(std::string_view hex);

}  // namespace cook
