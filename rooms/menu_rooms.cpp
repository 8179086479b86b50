#include "rooms/room_layout.h"
#include "rooms/room_list.h"
#include "shell/menu_table.h"

namespace rooms {

// The title room holds the title timer and the two long-lived objects, which nothing can
// lead back to: the scroll memory and the ad set-up. The menus show the banner; each
// sub-menu, a calm moment between activities, asks for a full-screen ad.
std::vector<rt::RoomDef> menu_rooms() {
    std::vector<rt::RoomDef> rooms;
    rooms.push_back({.name = "rm_title",
                     .placements = {{.type = "obj_picture", .x = 960, .y = 540, .picture = "spr_title"},
                                    {.type = "obj_save", .persistent = true},
                                    {.type = "admob", .persistent = true},
                                    {.type = "obj_title_next_room"}}});
    for (const shell::MenuRoom& menu : shell::menu_rooms()) {
        // The sky of the title behind the boxes, at the back of everything.
        const rt::Placement backdrop{.type = "obj_picture", .depth = 1000, .picture = "spr_menu_backdrop"};
        rt::RoomDef room{.name = menu.room,
                         .placements = {backdrop, {.type = "obj_menu"}, {.type = "load_banner"}}};
        if (menu.room == "rm_main") {
            for (const auto& [type, x] : main_menu_buttons) {
                room.placements.push_back({.type = type, .x = x, .y = top_row_y});
            }
        } else {
            room.placements.push_back(back_button("obj_sub_menu_back_btn"));
            room.placements.push_back({.type = "obj_show_int_ad"});
        }
        rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace rooms
