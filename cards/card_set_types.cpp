#include "cards/card_sets.h"
#include "cards/card_types.h"
#include "cards/parts.h"

namespace cards {

std::vector<rt::ObjectType> CardSetParts::types() {
    return card_set_types();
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
