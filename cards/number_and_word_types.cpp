#include "cards/card_types.h"

namespace cards {

std::vector<rt::ObjectType> number_and_word_types() { return {}; }

}  // namespace cards
