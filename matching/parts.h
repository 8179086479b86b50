#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace matching {

// The drag-and-drop activities as one part of the app: number matching (drag each number
// card onto the slot of its number) and shape shadows (drag each shape onto its shadow),
// their rooms, their sounds, their pictures and the cooker's drawings of the slots and the
// shadows.
struct MatchingParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace matching
