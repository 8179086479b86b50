/*
 * Lists the card sets for the code that walks them all, and turns the short rows of a set into
 * full members. For each row, members takes the picture's name from card_picture and, when the
 * look has a card, its recipe from on_card.
 */
#include <algorithm>

#include "cards/card_sets.h"

namespace cards {

// A set left out here gets no types, pictures or sounds from the loops over this list. The
// pointers stay valid because the tables are static.
std::vector<const std::vector<CardMember>*> all_card_sets() {
    return {&capital_letter_cards(),
            &small_letter_cards(),
            &phonics_letter_cards(),
            &colour_names(),
            &colour_pictures(),
            &colour_examples(),
            &shape_learning_cards(),
            &fruit_cards(),
            &vegetable_cards(),
            &bird_cards(),
            &farm_animal_cards(),
            &insect_cards(),
            &pet_cards(),
            &sea_animal_cards(),
            &wild_animal_cards(),
            &vehicle_pictures(),
            &vehicle_names(),
            &body_part_cards(),
            &body_part_labels(),
            &season_pictures(),
            &season_names()};
}

std::string card_picture(const std::string& type) {
    // Cuts at the first underscore only, so obj_farm_cow gives spr_farm_cow. Without an
    // underscore, npos + 1 wraps to 0 and the whole name is kept.
    const std::size_t prefix = type.find('_');
    return "spr_" + type.substr(prefix + 1);
}

// Each layer of the art in the card's middle, a tenth of its size in from every edge.
std::string on_card(const std::string& card, const std::string& art, int width, int height) {
    // Whole-number division: a 680 by 190 label gives the area "@68,19,544,152:".
    const int dx = width / 10;
    const int dy = height / 10;
    const std::string area = "@" + std::to_string(dx) + "," + std::to_string(dy) + "," +
                             std::to_string(width - 2 * dx) + "," +
                             std::to_string(height - 2 * dy) + ":";
    std::string recipe = card;
    std::size_t from = 0;
    // Layers are split at "&", and each gets the area prefix anew. With <=, empty art still adds
    // one empty layer.
    while (from <= art.size()) {
        const std::size_t to = std::min(art.find('&', from), art.size());
        recipe += "&" + area + art.substr(from, to - from);
        from = to + 1;
    }
    return recipe;
}

std::vector<CardMember> members(std::initializer_list<CardRow> rows, const Preset& preset,
                                const CardLook& look, int voice_frames) {
    std::vector<CardMember> out;
    for (const CardRow& row : rows) {
        const std::string picture = card_picture(row.type);
        const std::string recipe =
            look.card.empty() ? row.art : on_card(look.card, row.art, look.width, look.height);
        // The member holds the preset's address, so the preset must outlive the table.
        out.push_back(
            {row.type,
             row.sound,
             row.words,
             voice_frames,
             &preset,
             {picture, look.width, look.height, look.width / 2.0, look.height / 2.0, 1, recipe}});
        // The bare art is kept beside the recipe because the counting pictures draw it without the
        // card.
        out.back().art = row.art;
    }
    return out;
}

}  // namespace cards
