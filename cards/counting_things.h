#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace cards {

// The things the number learning rooms of 1 to 20 show to count, one kind to a room: the
// picture of the room of n is the n-th, a thing of the card sets drawn alone.
struct CountThing {
    std::string picture;
    std::string art;
};
inline constexpr int counted_up_to = 20;
const std::vector<CountThing>& counting_things();

// The things of a room stand in rows of five, each in a square cell of one size, on the
// side of the room between the numeral (one digit up to 9, two from 10) and the next
// button, count_side_height high; the rows after the first two stand count_ten_gap
// lower, so that the first ten stand apart.
inline constexpr double count_side_left_of_one_digit = 770;
inline constexpr double count_side_left_of_two_digits = 910;
inline constexpr double count_side_right = 1680;
inline constexpr double count_side_height = 630;
inline constexpr double count_ten_gap = 30;

// How n things stand: `columns` across (five, or n when fewer) and `rows` down, each in a
// square cell `cell` wide, as large as n of them fit the side (so the fewer, the larger),
// the columns centred on `centre_x`.
struct CountGrid {
    int columns;
    int rows;
    double cell;
    double centre_x;
};
CountGrid count_grid(int n);

// Their pictures, each centred on its origin: the n-th as large as its cell, less a gap.
std::vector<rt::Picture> counting_pictures();

}  // namespace cards
