#include "cards/card_types.h"
#include "cards/parts.h"
#include "kit/append.h"
#include "kit/cards/card_sets.h"

namespace cards {

std::vector<rt::ObjectType> CardSetParts::types() {
    return card_set_types();
}

std::vector<rt::ObjectType> card_set_types() {
    std::vector<rt::ObjectType> types;
    for (const std::vector<CardMember>* set : all_card_sets()) {
        rooms::append(types, card_types(*set));
    }
    return types;
}

}  // namespace cards
