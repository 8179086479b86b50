#include "kit/cards/card_sets.h"
#include "tapgames/patterns/parts.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

namespace {

// The gap: an empty slot with a dashed edge, the size of the cards beside it, and a large
// question mark in it.
rt::Picture question_mark(const std::string& name, int size) {
    return {name,
            size,
            size,
            size / 2.0,
            size / 2.0,
            1,
            kit::cards::on_card("draw:pattern_gap:FFFFFF:5C6BC0", "bold:?:3949AB", size, size)};
}

// Both variants' bounce walls share one outline, laid out for the answer buttons (280 × 320,
// origin in the middle): a strip 20 units high and 1600 wide, so that it reaches across the
// three button columns (the buttons span x 260 to 1660), lying 52 units below the wall's
// position. The upper wall (at y 448) thus stops a button's top at y 520, below the top
// row's cards, and the lower one (928 or 950) stops its bottom at 980 or 1002, above the
// room's bottom edge; a button at y 750 (590 to 910) touches neither when it is created,
// and floats between 680 and 820 (letters) or 842 (numbers). The walls are not drawn.
constexpr int wall_width = 1600;
constexpr int wall_height = 20;
constexpr double wall_drop = 52;

}  // namespace

std::vector<rt::Picture> PatternParts::pictures() {
    std::vector<rt::Picture> out;
    for (const kit::cards::CardMember& tile : number_tiles()) out.push_back(tile.picture);
    for (const AnswerButtonMember& button : answer_buttons()) out.push_back(button.picture);
    const int letter_card_size = kit::cards::phonics_letter_cards().front().picture.width;
    for (const PatternVariant& variant : pattern_variants()) {
        out.push_back(question_mark(variant.question_mark_picture,
                                    variant.lettered ? letter_card_size : tile_size));
    }
    out.push_back({wall_picture, wall_width, wall_height, wall_width / 2.0, -wall_drop, 1,
                   "draw:card:B3E5FC"});
    return out;
}

}  // namespace tapgames
