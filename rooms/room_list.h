#pragma once

#include <vector>

#include "runtime/room.h"

namespace rooms {

// Every room in room order: the title room first, rm_main right after it, the six
// sub-menus, then the activities, each chain in ascending order.
std::vector<rt::RoomDef> room_list();

// The parts of the room list, in that order.
std::vector<rt::RoomDef> menu_rooms();
std::vector<rt::RoomDef> activity_rooms();

}  // namespace rooms
