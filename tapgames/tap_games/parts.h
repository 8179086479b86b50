#pragma once

#include <vector>

#include "kit/pinned_places.h"
#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace tapgames {

// The tap games as one part of the app: balloon popping, tapping the numbers in order and
// finding the colour, with their rooms (the balloon room, the ten tap-in-order rooms and
// the eleven find-the-colour rooms, each chain's entry room first), their prompts and pop,
// their pictures and the cooker's balloon drawing.
struct TapGameParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
    // The runs of the object list that its types are picked from by place.
    static std::vector<kit::PinnedRun> object_runs();
};

}  // namespace tapgames
