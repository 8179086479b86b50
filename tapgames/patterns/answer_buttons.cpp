#include <cctype>

#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

namespace {

// What a button shows: its number, or its letter in both cases as the letter cards show it.
std::string shown(const PatternVariant& variant, int item) {
    if (!variant.lettered) return std::to_string(item);
    return {static_cast<char>(std::toupper(item)), static_cast<char>(item)};
}

// A balloon of the item's colour on its string, the item on the balloon's body (the upper
// 240 units of the picture) in the ink that stands out from its colour.
rt::Picture balloon(const std::string& name, const PatternVariant& variant, int item) {
    return {
        kit::cards::card_picture(name),
        button_width,
        button_height,
        button_width / 2.0,
        button_height / 2.0,
        1,
        std::string("draw:pattern_balloon:") + variant.colour(item) + "&@55,40,170,170:" +
            kit::sized_text(variant.lettered ? kit::widest_letter_pair : kit::widest_number_to_99,
                            shown(variant, item), variant.ink(item))};
}

}  // namespace

const std::vector<AnswerButtonMember>& answer_buttons() {
    static const std::vector<AnswerButtonMember> members = [] {
        std::vector<AnswerButtonMember> out;
        for (const PatternVariant& variant : pattern_variants()) {
            for (int item = variant.first_item; item <= variant.last_item; ++item) {
                const std::string name = variant.button(item);
                out.push_back({name, item, variant.card(item), variant.voice(item), &variant,
                               balloon(name, variant, item)});
            }
        }
        return out;
    }();
    return members;
}

}  // namespace tapgames
