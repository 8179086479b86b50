#include "cards/card_sets.h"
#include "cards/card_types.h"

namespace cards {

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
    const std::size_t prefix = type.find('_');
    return "spr_" + type.substr(prefix + 1);
}

std::vector<CardMember> members(std::initializer_list<NameAndSound> rows, const Preset& preset) {
    std::vector<CardMember> out;
    for (const NameAndSound& row : rows) {
        out.push_back({row.type, row.sound, &preset, card_picture(row.type)});
    }
    return out;
}

std::vector<rt::ObjectType> card_set_types() {
    std::vector<rt::ObjectType> types;
    for (const std::vector<CardMember>* set : all_card_sets()) {
        for (const CardMember& member : *set) {
            types.push_back(card_type(member));
        }
    }
    return types;
}

}  // namespace cards
