#include <array>
#include <utility>

#include "kit/room_layout.h"
#include "kit/shared_names.h"
#include "shell/menu_table.h"
#include "shell/parts.h"
#include "shell/shell_names.h"

namespace shell {

namespace {
using kit::top_row_y;

// The main menu's buttons along its top edge: rate and share on the left, more apps, no
// ads and close the app on the right.
constexpr std::array<std::pair<const char*, double>, 5> main_menu_buttons{{
    {obj_menu_rate_btn, 96},
    {obj_menu_share_btn, 256},
    {obj_more_apps_button, 1504},
    {obj_button_no_ads, 1664},
    {obj_menu_close_btn, 1824},
}};
}  // namespace

// The title room holds the title timer and the two long-lived objects, which nothing can
// lead back to: the scroll memory and the ad set-up. The menus show the banner; each
// sub-menu, a calm moment between activities, asks for a full-screen ad.
std::vector<rt::RoomDef> Parts::rooms() {
    std::vector<rt::RoomDef> rooms;
    rooms.push_back(
        {.name = rm_title,
         .placements = {{.type = kit::obj_picture, .x = 960, .y = 540, .picture = "spr_title"},
                        {.type = obj_save, .persistent = true},
                        {.type = admob, .persistent = true},
                        {.type = obj_title_next_room}}});
    for (const MenuRoom& menu : menu_rooms()) {
        // The sky of the title behind the boxes, at the back of everything.
        const rt::Placement backdrop{
            .type = kit::obj_picture, .depth = 1000, .picture = "spr_menu_backdrop"};
        rt::RoomDef room{.name = menu.room,
                         .placements = {backdrop, {.type = obj_menu}, {.type = load_banner}}};
        if (menu.room == rm_main) {
            room.placements.push_back({.type = kit::obj_settings});  // the default brush again
            for (const auto& [type, x] : main_menu_buttons) {
                room.placements.push_back({.type = type, .x = x, .y = top_row_y});
            }
        } else {
            room.placements.push_back(menu_entry(menu.room)->way_back);
            room.placements.push_back({.type = obj_show_int_ad});
        }
        rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace shell
