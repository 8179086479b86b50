#include <array>

#include "cards/parts.h"
#include "kit/cards/card_sets.h"

namespace cards {

namespace {

// The calm backdrop of each kind of card room: a soft wash from its top colour to its
// bottom colour.
struct Backdrop {
    const char* name;
    const char* top;
    const char* bottom;
};
constexpr std::array<Backdrop, 8> backdrops{{
    {"spr_bg_letters", "E3F2FD", "BBDEFB"},
    {"spr_bg_colours", "FFF3E0", "FFE0B2"},
    {"spr_bg_shapes", "EDE7F6", "D1C4E9"},
    {"spr_bg_fruits", "F1F8E9", "DCEDC8"},
    {"spr_bg_sky", "E1F5FE", "B3E5FC"},
    {"spr_bg_meadow", "E8F5E9", "C5E1A5"},
    {"spr_bg_home", "FFF8E1", "FFECB3"},
    {"spr_bg_sea", "E0F7FA", "80DEEA"},
}};

}  // namespace

// Each card's picture as its row makes it, the purple paint, and the rooms' backdrops.
std::vector<rt::Picture> CardSetParts::pictures() {
    std::vector<rt::Picture> out;
    for (const std::vector<kit::cards::CardMember>* set : kit::cards::all_card_sets()) {
        for (const kit::cards::CardMember& m : *set) out.push_back(m.picture);
    }
    out.push_back(kit::cards::purple_paint());
    for (const Backdrop& b : backdrops) {
        out.push_back(
            {b.name, 1920, 1080, 0, 0, 1, std::string("draw:backdrop:") + b.top + ":" + b.bottom});
    }
    return out;
}

}  // namespace cards
