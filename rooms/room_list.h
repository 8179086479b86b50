#pragma once

#include <vector>

#include "runtime/room.h"

namespace rooms {

// Every room in room order: the title room first, rm_main right after it.
std::vector<rt::RoomDef> room_list();

}  // namespace rooms
