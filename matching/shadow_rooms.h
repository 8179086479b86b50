#pragma once

#include <vector>

#include "runtime/room.h"

namespace matching {

// The four shape shadow rooms, in their order: room k holds chain k, its head in the
// middle where every later piece of the chain comes too, its four shadows round it, and
// the close button.
std::vector<rt::RoomDef> shadow_rooms();

}  // namespace matching
