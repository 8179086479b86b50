#include "rooms/activity_rooms.h"

namespace rooms {

std::vector<rt::RoomDef> number_and_word_rooms(const char* /*entry*/) { return {}; }

}  // namespace rooms

namespace rooms {

std::optional<rt::Placement> phonics_word_card(char /*letter*/) { return std::nullopt; }

}  // namespace rooms
