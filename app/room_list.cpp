#include "app/room_list.h"

#include <map>

#include "app/activity_table.h"
#include "kit/menu_table.h"
#include "kit/room_kit.h"

namespace rooms {

namespace {

rt::RoomDef stand_in(const shell::MenuEntry& entry) {
    return {.name = entry.opens,
            .placements = {{.type = "hide_banner"},
                           {.type = "obj_picture",
                            .x = centre_x,
                            .y = centre_y,
                            .frame = entry.box - 1,
                            .picture = "spr_box_" + entry.menu},
                           way_back(entry.opens)}};
}

bool is_entry(const std::string& room) {
    for (const shell::MenuEntry& e : shell::menu_table()) {
        if (e.opens == room) return true;
    }
    return false;
}

}  // namespace

std::vector<rt::RoomDef> room_list(std::vector<std::string>& problems) {
    std::vector<rt::RoomDef> rooms;
    std::vector<rt::RoomDef> activities;
    for_each_part([&](auto part) {
        for (rt::RoomDef& room : part.rooms()) {
            (shell::menu_boxes(room.name) > 0 || room.name == "rm_title" ? rooms : activities)
                .push_back(std::move(room));
        }
    });
    // Each chain runs from its entry room to the next entry room or the end of its part.
    std::map<std::string, std::vector<rt::RoomDef>> chains;
    std::vector<rt::RoomDef>* chain = nullptr;
    for (rt::RoomDef& room : activities) {
        if (is_entry(room.name)) {
            chain = &chains[room.name];
        } else if (chain == nullptr) {
            problems.push_back("no menu box leads to room " + room.name);
            continue;
        }
        chain->push_back(std::move(room));
    }
    for (const shell::MenuEntry& entry : shell::menu_table()) {
        if (shell::menu_boxes(entry.opens) > 0) continue;
        const auto found = chains.find(entry.opens);
        if (found == chains.end()) {
            rooms.push_back(stand_in(entry));
            continue;
        }
        for (rt::RoomDef& room : found->second) rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace rooms
