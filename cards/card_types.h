#pragma once

#include <vector>

#include "runtime/object_type.h"

namespace cards {

// The talking cards of the learn activities: letters, colours, shapes, fruits and
// vegetables, animals, transport, body parts and seasons.
std::vector<rt::ObjectType> card_set_types();

}  // namespace cards
