#include "cards/counting_things.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/cards/card_sets.h"

namespace cards {

namespace {

// The card of each number, 1 to 20, by its set and thing: a thing that is one thing in its
// picture (not a bunch of cherries), so that every picture counts one.
struct CardToCount {
    const std::vector<kit::cards::CardMember>& (*set)();
    const kit::things::Thing& thing;
};

using namespace kit::cards;
using namespace kit::things;
constexpr std::array<CardToCount, counted_up_to> cards_to_count{{
    {wild_animal_cards, elephant}, {fruit_cards, banana},       {fruit_cards, strawberry},
    {fruit_cards, orange_fruit},   {vegetable_cards, carrot},   {vegetable_cards, tomato},
    {fruit_cards, pear},           {vegetable_cards, lemon},    {fruit_cards, mango},
    {fruit_cards, apple},          {pet_cards, fish},           {insect_cards, ladybug},
    {farm_animal_cards, duck},     {insect_cards, butterfly},   {insect_cards, bee},
    {pet_cards, turtle},           {farm_animal_cards, pig},    {farm_animal_cards, rabbit},
    {sea_animal_cards, crab},      {sea_animal_cards, octopus},
}};

}  // namespace

const std::vector<CountThing>& counting_things() {
    static const std::vector<CountThing> things = [] {
        std::vector<CountThing> out;
        for (const CardToCount& to_count : cards_to_count) {
            const kit::cards::CardMember& card =
                kit::cards::card_of(to_count.set(), to_count.thing);
            out.push_back({"spr_count_" + card.picture.name.substr(4), card.art});
        }
        return out;
    }();
    return things;
}

CountGrid count_grid(int n) {
    const int columns = std::min(n, 5);
    const int rows = (n + 4) / 5;
    const double left = n < 10 ? count_side_left_of_one_digit : count_side_left_of_two_digits;
    const double width = count_side_right - left;
    const double height = count_side_height - (rows > 2 ? count_ten_gap : 0);
    return {columns, rows, std::min(width / columns, height / rows), (left + count_side_right) / 2};
}

std::vector<rt::Picture> counting_pictures() {
    // Each thing fills its cell but for a gap of a twenty-fifth on each side.
    constexpr double thing_of_cell = 0.96;
    std::vector<rt::Picture> out;
    for (std::size_t i = 0; i < counting_things().size(); ++i) {
        const CountThing& t = counting_things()[i];
        const auto size =
            static_cast<int>(std::lround(thing_of_cell * count_grid(static_cast<int>(i) + 1).cell));
        out.push_back({t.picture, size, size, size / 2.0, size / 2.0, 1, t.art});
    }
    return out;
}

}  // namespace cards
