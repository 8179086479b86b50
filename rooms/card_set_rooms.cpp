#include "rooms/activity_rooms.h"

namespace rooms {

std::vector<rt::RoomDef> card_set_rooms(const char* /*entry*/) { return {}; }

}  // namespace rooms
