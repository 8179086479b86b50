#include "matching/shadow_rooms.h"

#include <array>

#include "kit/room_kit.h"
#include "matching/shape_shadows.h"

namespace matching {

namespace {

// The four places round the middle where shadows stand, clear of the middle and of the
// close button's corner.
struct Place {
    double x;
    double y;
};
constexpr std::array<Place, 4> places{{{400, 300}, {1520, 300}, {400, 800}, {1520, 800}}};
enum Corner { top_left, top_right, bottom_left, bottom_right };

// For each room, the corner of each shape of its chain in chain order: each next shadow
// stands across the room from the one before it.
constexpr std::array<std::array<Corner, 4>, 4> corners{{
    {bottom_left, top_right, top_left, bottom_right},
    {top_right, bottom_left, bottom_right, top_left},
    {bottom_right, top_left, top_right, bottom_left},
    {top_left, bottom_right, bottom_left, top_right},
}};

// Behind the placed shapes (0) and the pieces (-2).
constexpr double shadow_depth = 1;

}  // namespace

std::vector<rt::RoomDef> shadow_rooms() {
    std::vector<rt::RoomDef> out;
    for (std::size_t k = 0; k < shadow_chains().size(); ++k) {
        const ShadowChain& chain = shadow_chains()[k];
        rt::RoomDef room{
            .name = "rm_shapes_shadow_0" + std::to_string(k + 1),
            .placements = {{.type = kit::hide_banner}, kit::backdrop("spr_bg_shapes")}};
        for (std::size_t s = 0; s < chain.size(); ++s) {
            const Place& p = places[corners[k][s]];
            rt::Placement shadow = kit::at(shadow_name(chain[s].shape), p.x, p.y);
            shadow.depth = shadow_depth;
            room.placements.push_back(shadow);
        }
        room.placements.push_back(kit::at(piece_name(chain[0].shape), next_piece_x, next_piece_y));
        out.push_back(std::move(room));
    }
    return out;
}

}  // namespace matching
