#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace shell {

// The app shell as one part of the app: its object types, its rooms (the title room and the
// menus, first in the room order), its sounds (the shell's own and the praise and try-again
// sounds the activities share) and its pictures, with the cooker's drawings for them.
struct Parts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace shell
