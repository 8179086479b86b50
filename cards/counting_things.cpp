#include "cards/counting_things.h"

#include <array>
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

const CardMember& card_named(std::string_view type) {
    for (const std::vector<CardMember>* set : all_card_sets()) {
        for (const CardMember& m : *set) {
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
            const CardMember& card = card_named(type);
            out.push_back({"spr_count_" + card.picture.name.substr(4), card.art});
        }
        return out;
    }();
    return things;
}

std::vector<rt::Picture> counting_pictures() {
    std::vector<rt::Picture> out;
    for (const CountThing& t : counting_things()) {
        out.push_back({t.picture, count_thing_size, count_thing_size, count_thing_size / 2.0,
                       count_thing_size / 2.0, 1, t.art});
    }
    return out;
}

}  // namespace cards
