#include "cards/card_sets.h"
#include "tapgames/tap_games/balloon_table.h"
#include "tapgames/tap_games/find_colour_table.h"
#include "tapgames/tap_games/order_table.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

// The balloons, the waiting tiles, the exit strip, and the find-the-colour things that the
// card sets do not have: the flamingo on a card like theirs, and the white room's pale card
// copies. The backdrops, the colour name cards and the other things are the card sets'.
std::vector<rt::Picture> TapGameParts::pictures() {
    std::vector<rt::Picture> out;
    for (const BalloonMember& m : balloon_members()) out.push_back(m.picture);
    for (const WaitingTileMember& m : waiting_tile_members()) out.push_back(m.picture);
    // Above the room, never seen; a plain bar to give it its extent.
    out.push_back({"spr_balloon_destroy", 1920, 60, 960, 30, 1, "draw:rectangle:B3E5FC"});
    const cards::CardLook& look = cards::card_alone;
    out.push_back({"spr_find_flamingo", look.width, look.height, look.width / 2.0,
                   look.height / 2.0, 1,
                   cards::on_card(look.card, "emoji:1f9a9", look.width, look.height)});
    for (rt::Picture& p : pale_card_pictures()) out.push_back(std::move(p));
    return out;
}

}  // namespace tapgames
