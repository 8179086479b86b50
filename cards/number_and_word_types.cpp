/*
 * Gathers the object types of the number and word cards into one list by appending each group's
 * own list to the room voice types; only the crayon trail, a single type, is pushed directly.
 */
#include <memory>

#include "cards/card_names.h"
#include "cards/card_types.h"
#include "cards/crayon_trail.h"
#include "cards/grow_in_tile.h"
#include "cards/letter_for_word_card.h"
#include "cards/parts.h"
#include "cards/room_voice.h"
#include "cards/shape_example.h"
#include "kit/append.h"
#include "runtime/family.h"

namespace cards {

using kit::append;

std::vector<rt::ObjectType> NumberParts::types() {
    std::vector<rt::ObjectType> types = room_voice_types();
    append(types, grow_in_tile_types());
    types.push_back(rt::plain_type<CrayonTrail>(obj_tracing_crayon));
    append(types, letter_for_word_types());
    append(types, shape_example_types());
    return types;
}

}  // namespace cards
