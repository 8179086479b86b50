#include "cards/counting_things.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "kit/cards/card_sets.h"

namespace cards {

namespace {

// The card of each number, 1 to 20: a thing that is one thing in its picture (not a bunch
// of cherries), so that every picture counts one.
constexpr std::array<std::string_view, counted_up_to> cards_to_count{
    "obj_wild_elephant", "obj_banana",
    "obj_strawberry",    "obj_orange",
    "obj_carrot",        "obj_tomato",
    "obj_pear",          "obj_lemon",
    "obj_mango",         "obj_apple",
    "obj_pets_fish",     "obj_insects_lady_bug",
    "obj_farm_duck",     "obj_insects_butterfly",
    "obj_insects_bee",   "obj_pets_turtle",
    "obj_farm_pig",      "obj_farm_rabbit",
    "obj_seq_crab",      "obj_seq_octopus"};

const kit::cards::CardMember& card_named(std::string_view type) {
    for (const std::vector<kit::cards::CardMember>* set : kit::cards::all_card_sets()) {
        for (const kit::cards::CardMember& m : *set) {
            if (m.name == type) return m;
        }
    }
    throw std::logic_error("no card " + std::string(type) + " to count");
}

}  // namespace

const std::vector<CountThing>& counting_things() {
    static const std::vector<CountThing> things = [] {
        std::vector<CountThing> out;
        for (const std::string_view type : cards_to_count) {
            const kit::cards::CardMember& card = card_named(type);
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
