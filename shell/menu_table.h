#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/room.h"
#include "shell/box_art.h"

namespace shell {

// One menu box: the menu it stands in, its place there (from 1, left to right), the room
// it opens, its word and picture, and the way back that the rooms it opens hold (placed by
// the app, unless a type of the room makes it).
struct MenuEntry {
    std::string menu;
    int box;
    std::string opens;
    const char* label;
    BoxColour colour;
    Content content;
    rt::Placement way_back;
};

// Every menu box, menu by menu in room order: the one place that names every activity's
// entry room.
const std::vector<MenuEntry>& menu_table();
// The row of the box that opens `room`; nullptr when no box opens it.
const MenuEntry* menu_entry(std::string_view room);
// The room that box `box` of `menu` opens; "" when the table has no such row.
std::string menu_target(std::string_view menu, int box);

struct MenuRoom {
    std::string room;
    int boxes;
};
// The seven menu rooms and how many boxes each carousel holds.
const std::vector<MenuRoom>& menu_rooms();
// How many boxes the menu room has; 0 for a room that is no menu.
int menu_boxes(std::string_view room);

// Every type that serves as a way back, each once.
std::vector<std::string> way_back_types();

}  // namespace shell
