#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace tapgames {

// The pattern puzzles, the number sequence and the alphabet sequence, as one part of the
// app: their controllers, question marks, bounce walls, answer buttons, number tiles and
// next-room timers, their two room chains, the prompt, and the pictures of the tiles, the
// buttons and the question marks with the cooker's drawings of the balloons and the gap.
struct PatternParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace tapgames
