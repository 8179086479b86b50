#include "kit/room_layout.h"
#include "tapgames/patterns/parts.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// One room per row of each table, the entry room (row 1) first: the banner hidden, the sky
// that the balloons float in, and the controller, which makes everything else.
std::vector<rt::RoomDef> PatternParts::rooms() {
    std::vector<rt::RoomDef> out;
    for (const PatternVariant& variant : pattern_variants()) {
        for (std::size_t k = 1; k <= variant.rows().size(); ++k) {
            out.push_back({.name = variant.room_prefix + std::to_string(k),
                           .placements = {{.type = kit::hide_banner},
                                          kit::backdrop("spr_bg_sky"),
                                          {.type = variant.controller}}});
        }
    }
    return out;
}

}  // namespace tapgames
