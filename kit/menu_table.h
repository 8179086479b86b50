#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct MenuRoom {
    std::string room;
    int boxes;
};

// The seven menu rooms and how many boxes each carousel holds.
const std::vector<MenuRoom>& menu_rooms();
// How many boxes the menu room has; 0 for a room that is no menu.
int menu_boxes(std::string_view room);

struct MenuEntry {
    std::string menu;
    int box;
    std::string opens;
};

// The room each box opens: the one place that names every activity's entry room.
const std::vector<MenuEntry>& menu_table();
// The room that box `box` of `menu` opens; "" when the table has no such row.
std::string menu_target(std::string_view menu, int box);

}  // namespace shell
