#include <array>
#include <string>

#include "kit/append.h"
#include "kit/room_kit.h"
#include "tapgames/tap_games/balloon_table.h"
#include "tapgames/tap_games/find_colour_table.h"
#include "tapgames/tap_games/order_table.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

namespace {

using kit::at;
using kit::centre_x;

// Every room starts with the banner hidden and its backdrop.
rt::RoomDef room(const std::string& name, const char* backdrop) {
    return {.name = name, .placements = {{.type = kit::hide_banner}, kit::backdrop(backdrop)}};
}

// The controller brings the close button and the first balloon; the strip waits above.
rt::RoomDef balloon_room() {
    rt::RoomDef r = room("rm_balloon_numbers", "spr_bg_sky");
    r.placements.push_back(at(exit_strip_type, centre_x, exit_strip_y));
    r.placements.push_back({.type = balloon_controller_type});
    return r;
}

// Tap in order: the room's ten numbers in two rows of five, read left to right like a
// line of a book, the first one a balloon ready to tap and the others waiting tiles
// behind the balloons that rise past them.
constexpr std::array<double, 5> order_columns{240, 600, 960, 1320, 1680};
constexpr std::array<double, 2> order_rows{330, 770};
constexpr double tile_depth = 10;

std::vector<rt::RoomDef> tap_in_order_rooms() {
    std::vector<rt::RoomDef> out;
    for (int k = 1; k <= order_rooms; ++k) {
        rt::RoomDef r = room("rmorder" + std::to_string(k), "spr_bg_sky");
        r.placements.push_back({.type = order_controller_type});
        const int first = numbers_per_room * (k - 1) + 1;
        for (int i = 0; i < numbers_per_room; ++i) {
            const double x = order_columns[static_cast<std::size_t>(i) % order_columns.size()];
            const double y = order_rows[static_cast<std::size_t>(i) / order_columns.size()];
            if (i == 0) {
                r.placements.push_back(at(active_number_type(first), x, y));
            } else {
                r.placements.push_back(
                    {.type = waiting_tile_type(first + i), .x = x, .y = y, .depth = tile_depth});
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Find the colour: the request's colour card at the top, the things below in two rows of
// four, a little apart in height so that they do not stand like a table, and the close
// button in its corner.
constexpr std::array<double, 4> thing_columns{300, 740, 1180, 1620};
constexpr std::array<double, 2> thing_rows{470, 830};
constexpr std::array<double, 4> thing_offset{0, 30, -10, 20};
constexpr double prompt_y = 130;

std::vector<rt::RoomDef> find_the_colour_rooms() {
    std::vector<rt::RoomDef> out;
    const auto& table = find_colour_rooms();
    for (std::size_t k = 0; k < table.size(); ++k) {
        const FindColourRoom& row = table[k];
        rt::RoomDef r = room(find_colour_room_stem + std::to_string(k + 1), "spr_bg_colours");
        r.placements.push_back(at(prompt_type(row.colour), centre_x, prompt_y));
        for (std::size_t i = 0; i < row.things.size(); ++i) {
            const Thing& thing = row.things[i];
            const std::size_t column = i % thing_columns.size();
            r.placements.push_back(
                {.type = thing.target ? target_type(row.colour) : wrong_pick_type,
                 .x = thing_columns[column],
                 .y = thing_rows[i / thing_columns.size()] + thing_offset[column],
                 .xscale = thing_scale,
                 .yscale = thing_scale,
                 .picture = shown_picture(thing.picture)});
        }
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace

// Each chain from its entry room: the balloons, tap in order, find the colour.
std::vector<rt::RoomDef> TapGameParts::rooms() {
    std::vector<rt::RoomDef> all{balloon_room()};
    kit::append(all, tap_in_order_rooms());
    kit::append(all, find_the_colour_rooms());
    return all;
}

}  // namespace tapgames
