#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace colouring {

// The colouring pad as one part of the app: the pad with its palette strip and canvas, the
// tool buttons, the brush reset that the main menu holds, the page outlines, the colouring
// pages (rm_coloring_01 first), the pictures of the tools and outlines and their drawings.
// It says nothing, so it has no sounds of its own.
struct ColouringParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace colouring
