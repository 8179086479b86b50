#include "kit/append.h"
#include "kit/cards/card_sets.h"
#include "tapgames/tap_games/balloon_table.h"
#include "tapgames/tap_games/find_colour_table.h"
#include "tapgames/tap_games/order_table.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

// The balloons, the waiting tiles, the exit strip, and the find-the-colour things; the
// backdrops and the colour name cards are the card sets'.
std::vector<rt::Picture> TapGameParts::pictures() {
    std::vector<rt::Picture> out;
    for (const BalloonMember& m : balloon_members()) out.push_back(m.picture);
    for (const WaitingTileMember& m : waiting_tile_members()) out.push_back(m.picture);
    // Above the room, never seen; a plain bar to give it its extent.
    out.push_back({"spr_balloon_destroy", 1920, 60, 960, 30, 1, "draw:rectangle:B3E5FC"});
    kit::append(out, find_colour_pictures());
    return out;
}

}  // namespace tapgames
