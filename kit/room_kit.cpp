/*
 * Builds paged chains of rooms and the names their rooms go by; indexes count from 0 throughout.
 */
#include "kit/room_kit.h"

#include <utility>

#include "kit/numbering.h"

namespace kit {

void add_pager(rt::RoomDef& room, const Pager& pager, int index, int count) {
    if (index > 0) room.placements.push_back(at(pager.previous, previous_x, pager_y));
    // A chain of one room gets neither button, since index 0 fails both tests.
    if (index + 1 < count) room.placements.push_back(at(pager.next, next_x, pager_y));
}

std::vector<rt::RoomDef> build_chain(
    const Chain& chain, const std::function<void(int index, rt::RoomDef& room)>& content) {
    std::vector<rt::RoomDef> rooms;
    for (int i = 0; i < chain.count; ++i) {
        // The order of placements is kept by appending: banner hider, backdrop, content, pager.
        rt::RoomDef room{.name = chain.room_name(i), .placements = {{.type = hide_banner}}};
        if (chain.backdrop != nullptr) room.placements.push_back(backdrop(chain.backdrop));
        content(i, room);
        add_pager(room, chain.pager, i, chain.count);
        rooms.push_back(std::move(room));
    }
    return rooms;
}

std::string numbered_room(const std::string& prefix, int index) {
    // Index 0 gives "01" and index 9 gives "10".
    return prefix + two_digits(index + 1);
}

std::string lettered_room(const std::string& prefix, int index) {
    // The sum is an int, so it is cast back to a character; indexes 0 to 25 give a to z.
    return prefix + static_cast<char>('a' + index);
}

}  // namespace kit
