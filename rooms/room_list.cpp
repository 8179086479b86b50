#include "rooms/room_list.h"

namespace rooms {

std::vector<rt::RoomDef> room_list() {
    std::vector<rt::RoomDef> rooms;
    rooms.push_back({.name = "rm_title",
                     .placements = {{.type = "obj_title_next_room"}}});
    rooms.push_back({.name = "rm_main"});
    return rooms;
}

}  // namespace rooms
