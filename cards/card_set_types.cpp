/*
 * Gathers the object types of the sets in all_card_sets, in that order, for both CardSetParts and
 * callers of the free function.
 */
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
    for (const std::vector<kit::cards::CardMember>* set : kit::cards::all_card_sets()) {
        kit::append(types, kit::cards::card_types(*set));
    }
    return types;
}

}  // namespace cards
