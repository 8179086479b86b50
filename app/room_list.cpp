/*
 * Sorts the parts' rooms into menu rooms and activity rooms, cuts the activity rooms into chains,
 * then appends the chains in the order of the menu table. The way back is added to a room just
 * before it is appended, and faults go to `problems` while the rest is still built.
 */
#include "app/room_list.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/activity_table.h"
#include "shell/menu_table.h"
#include "shell/shell_names.h"

namespace rooms {

namespace {

// Whether a type placed in the room makes the way back itself, at run time.
bool makes(const rt::RoomDef& room, const std::string& way_back,
           const std::map<std::string, const rt::ObjectType*>& types) {
    // A placement whose type is not in the map counts as not making the way back.
    return std::any_of(room.placements.begin(), room.placements.end(), [&](const auto& p) {
        const auto type = types.find(p.type);
        if (type == types.end()) return false;
        const std::vector<std::string>& made = type->second->creates;
        return std::find(made.begin(), made.end(), way_back) != made.end();
    });
}

}  // namespace

std::vector<rt::RoomDef> room_list(const std::vector<rt::ObjectType>& types,
                                   std::vector<std::string>& problems) {
    // Points into `types`, which must stay unchanged until the function returns.
    std::map<std::string, const rt::ObjectType*> by_name;
    for (const rt::ObjectType& t : types) by_name.emplace(t.name, &t);
    std::vector<rt::RoomDef> rooms;
    std::vector<rt::RoomDef> activities;
    for_each_part([&](auto part) {
        for (rt::RoomDef& room : part.rooms()) {
            (shell::menu_boxes(room.name) > 0 || room.name == shell::rm_title ? rooms : activities)
                .push_back(std::move(room));
        }
    });
    // Each chain runs from its entry room to the next entry room or the end of its part.
    std::map<std::string, std::vector<rt::RoomDef>> chains;
    // Points to a map value, which stays put as further chains are added.
    std::vector<rt::RoomDef>* chain = nullptr;
    for (rt::RoomDef& room : activities) {
        // A room that is no entry joins the chain opened last: entry a1, a2, entry b1, b2 gives a1
        // with a2, and b1 with b2.
        if (shell::menu_entry(room.name) != nullptr) {
            chain = &chains[room.name];
        } else if (chain == nullptr) {
            problems.push_back("no menu box leads to room " + room.name);
            continue;
        }
        chain->push_back(std::move(room));
    }
    for (const shell::MenuEntry& entry : shell::menu_table()) {
        // A box that opens another menu has no chain to append; such a room was sorted into
        // `rooms` above.
        if (shell::menu_boxes(entry.opens) > 0) continue;
        const auto found = chains.find(entry.opens);
        if (found == chains.end()) {
            problems.push_back("box " + std::to_string(entry.box) + " of " + entry.menu +
                               " opens room " + entry.opens + ", which no part has");
            continue;
        }
        for (rt::RoomDef& room : found->second) {
            if (!makes(room, entry.way_back.type, by_name)) {
                room.placements.push_back(entry.way_back);
            }
            rooms.push_back(std::move(room));
        }
    }
    return rooms;
}

}  // namespace rooms
