#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace cards {

// The things the number learning rooms of 1 to 20 show to count, one kind to a room: the
// picture of the room of n is the n-th, a thing of the card sets drawn alone, small.
struct CountThing {
    std::string picture;
    std::string art;
};
inline constexpr int counted_up_to = 20;
inline constexpr int count_thing_size = 144;
const std::vector<CountThing>& counting_things();

// Their pictures, each centred on its origin.
std::vector<rt::Picture> counting_pictures();

}  // namespace cards
