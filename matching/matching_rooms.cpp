#include "kit/append.h"
#include "kit/room_kit.h"
#include "matching/number_matching.h"
#include "matching/parts.h"
#include "matching/shadow_rooms.h"

namespace matching {

namespace {

// A matching room holds its controller, which brings the close button, the panels, the
// cards and the slots; the backdrop is the spelled numbers' calm blue.
std::vector<rt::RoomDef> number_matching_rooms() {
    std::vector<rt::RoomDef> out;
    for (const MatchingRow& row : matching_table()) {
        out.push_back({.name = row.room,
                       .placements = {{.type = kit::hide_banner},
                                      kit::backdrop("spr_bg_numbers"),
                                      kit::at(matching_controller_type, 0, 0)}});
    }
    return out;
}

}  // namespace

// Number matching, then shape shadows, each chain its entry room first.
std::vector<rt::RoomDef> MatchingParts::rooms() {
    std::vector<rt::RoomDef> out = number_matching_rooms();
    kit::append(out, shadow_rooms());
    return out;
}

}  // namespace matching
