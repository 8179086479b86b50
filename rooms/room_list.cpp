/*
 * Moves the activity rooms in behind the menu rooms, keeping each part's order.
 */
#include "rooms/room_list.h"

namespace rooms {

std::vector<rt::RoomDef> room_list() {
    std::vector<rt::RoomDef> rooms = menu_rooms();
    for (auto& room : activity_rooms()) {
        rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace rooms
