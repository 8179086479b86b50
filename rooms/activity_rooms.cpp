#include "rooms/activity_rooms.h"
#include "rooms/room_layout.h"
#include "rooms/room_list.h"
#include "shell/menu_table.h"

namespace rooms {

namespace {
// The way back from an activity: by its entry room where that is special, else by the
// menu that opens it.
const std::array<std::pair<const char*, rt::Placement>, 10> ways_back{{
    {"rm_transport_01", close_button("obj_transport_close")},
    {"rm_tracing_num_0", back_button("obj_numbers_tracing_back")},
    {"rm_tracing_alpha_a", back_button("obj_alphabet_tracing_back")},
    {"rm_main", back_button("obj_sub_menu_back_btn")},
    {"rm_sub1", close_button("obj_Numbers_close")},
    {"rm_sub2", close_button("obj_alphabet_close")},
    {"rm_sub3", close_button("obj_colors_close")},
    {"rm_sub4", close_button("obj_shapes_close")},
    {"rm_sub5", close_button("obj_FV_close")},
    {"rm_sub6", close_button("obj_animals_close")},
}};

rt::Placement way_back(const shell::MenuEntry& entry) {
    for (const auto& [key, button] : ways_back) {
        if (entry.opens == key || entry.menu == key) {
            return button;
        }
    }
    return close_button("obj_transport_close");
}
}  // namespace

// Each activity's rooms in menu order; an activity that does not stand yet has one entry
// room with its way back and its picture.
std::vector<rt::RoomDef> activity_rooms() {
    std::vector<rt::RoomDef> rooms;
    for (const shell::MenuEntry& entry : shell::menu_table()) {
        if (shell::menu_boxes(entry.opens) > 0) {
            continue;
        }
        std::vector<rt::RoomDef> chain;
        for (const auto builder : {card_set_rooms, number_and_word_rooms}) {
            if (chain.empty()) {
                chain = builder(entry.opens.c_str());
            }
        }
        if (!chain.empty()) {
            for (auto& room : chain) {
                rooms.push_back(std::move(room));
            }
            continue;
        }
        rooms.push_back({.name = entry.opens,
                         .placements = {{.type = "hide_banner"},
                                        {.type = "obj_picture", .x = 960, .y = 540,
                                         .frame = entry.box - 1, .picture = "spr_box_" + entry.menu},
                                        way_back(entry)}});
    }
    return rooms;
}

}  // namespace rooms
