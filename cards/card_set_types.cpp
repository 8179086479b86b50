#include "cards/card_types.h"
#include "cards/parts.h"
#include "kit/cards/card_sets.h"

namespace cards {

std::vector<rt::ObjectType> CardSetParts::types() {
    return card_set_types();
}

std::vector<rt::ObjectType> card_set_types() {
    std::vector<rt::ObjectType> types;
    for (const std::vector<CardMember>* set : all_card_sets()) {
        for (rt::ObjectType& type : card_types(*set)) types.push_back(std::move(type));
    }
    return types;
}

}  // namespace cards
