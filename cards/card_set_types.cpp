#include "cards/card_types.h"

namespace cards {

std::vector<rt::ObjectType> card_set_types() { return {}; }

}  // namespace cards
