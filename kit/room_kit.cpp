#include "kit/room_kit.h"

#include <array>
#include <utility>

#include "kit/menu_table.h"
#include "kit/numbering.h"

namespace rooms {

void add_pager(rt::RoomDef& room, const Pager& pager, int index, int count) {
    if (index > 0) room.placements.push_back(at(pager.previous, previous_x, pager_y));
    if (index + 1 < count) room.placements.push_back(at(pager.next, next_x, pager_y));
}

namespace {

// Keyed by the entry room where it is special, else by the menu that opens the activity.
const std::array<std::pair<const char*, rt::Placement>, 10>& ways_back() {
    static const std::array<std::pair<const char*, rt::Placement>, 10> table{{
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
    return table;
}

std::string menu_of(std::string_view entry) {
    for (const shell::MenuEntry& e : shell::menu_table()) {
        if (e.opens == entry) return e.menu;
    }
    return "";
}

}  // namespace

rt::Placement way_back(std::string_view entry) {
    const std::string menu = menu_of(entry);
    for (const auto& [key, button] : ways_back()) {
        if (entry == key) return button;
    }
    for (const auto& [key, button] : ways_back()) {
        if (menu == key) return button;
    }
    return close_button("obj_transport_close");
}

std::vector<std::string> way_back_types() {
    std::vector<std::string> types;
    for (const auto& entry : ways_back()) types.push_back(entry.second.type);
    return types;
}

std::vector<rt::RoomDef> build_chain(
    const Chain& chain, const std::function<void(int index, rt::RoomDef& room)>& content) {
    std::vector<rt::RoomDef> rooms;
    const std::string entry = chain.room_name(0);
    for (int i = 0; i < chain.count; ++i) {
        rt::RoomDef room{.name = chain.room_name(i), .placements = {{.type = "hide_banner"}}};
        if (chain.backdrop != nullptr) room.placements.push_back(backdrop(chain.backdrop));
        content(i, room);
        add_pager(room, chain.pager, i, chain.count);
        room.placements.push_back(way_back(entry));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

std::string numbered_room(const std::string& prefix, int index) {
    return prefix + two_digits(index + 1);
}

std::string lettered_room(const std::string& prefix, int index) {
    return prefix + static_cast<char>('a' + index);
}

}  // namespace rooms
