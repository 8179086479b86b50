#include "matching/number_matching.h"
#include "matching/parts.h"
#include "matching/shape_shadows.h"

namespace matching {

// Every member's picture as its row makes it; the placed shapes show their pieces'
// pictures, and the rooms' backdrops are the card rooms' own.
std::vector<rt::Picture> MatchingParts::pictures() {
    std::vector<rt::Picture> out;
    for (const DragMember& m : matching_cards()) out.push_back(m.picture);
    for (const SlotMember& m : number_slots()) out.push_back(m.picture);
    for (const FilledSlotMember& m : filled_slots()) out.push_back(m.picture);
    for (const PanelMember& m : panels()) out.push_back(m.picture);
    for (const DragMember& m : shape_pieces()) out.push_back(m.picture);
    for (const ShadowMember& m : shadows()) out.push_back(m.picture);
    return out;
}

}  // namespace matching
