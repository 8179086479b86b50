#pragma once

#include <string>
#include <vector>

#include "runtime/object_type.h"
#include "runtime/room.h"

namespace rooms {

// Every room in room order: the shell's rooms first (the title room, then rm_main and the
// six sub-menus), then each activity's chain in the order of the menu table, its entry
// room first. Every room of a chain ends with the way back of the menu box that opens it,
// unless one of the room's `types` makes that way back at run time. A room of a part that no
// menu box leads to, and a menu box whose room no part has, are named in `problems`.
std::vector<rt::RoomDef> room_list(const std::vector<rt::ObjectType>& types,
                                   std::vector<std::string>& problems);

}  // namespace rooms
