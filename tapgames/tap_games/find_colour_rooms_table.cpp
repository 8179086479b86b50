#include <stdexcept>
#include <string_view>

#include "cards/card_sets.h"
#include "tapgames/tap_games/find_colour_table.h"

namespace tapgames {

namespace {

constexpr Thing right(const char* picture) {
    return {picture, true};
}
constexpr Thing wrong(const char* picture) {
    return {picture, false};
}

constexpr std::string_view pale_prefix = "spr_find_pale_";

}  // namespace

// The colours come in the order of the colour cards, red first. Each room shows three
// things of its colour among five of colours a child does not mistake for it, in two rows
// of four read left to right, the colour's things spread over both rows. The things are
// the card sets' pictures of them, but the flamingo's, and in the white room their pale
// card copies.
const std::vector<FindColourRoom>& find_colour_rooms() {
    static const std::vector<FindColourRoom> rooms{
        {"red",
         {right("spr_apple"), wrong("spr_banana"), wrong("spr_blueberry"), right("spr_strawberry"),
          wrong("spr_keera"), right("spr_tomato"), wrong("spr_grapes"),
          wrong("spr_wild_elephant")}},
        {"blue",
         {wrong("spr_apple"), right("spr_blueberry"), wrong("spr_lemon"), wrong("spr_ler_broccoli"),
          right("spr_pets_fish"), wrong("spr_farm_pig"), right("spr_color_exm_blue"),
          wrong("spr_carrot")}},
        {"yellow",
         {wrong("spr_strawberry"), wrong("spr_pets_fish"), right("spr_banana"),
          wrong("spr_color_exm_green"), right("spr_lemon"), wrong("spr_grapes"),
          wrong("spr_wild_bear"), right("spr_corn")}},
        {"green",
         {right("spr_color_exm_green"), wrong("spr_tomato"), right("spr_keera"),
          wrong("spr_banana"), wrong("spr_orange"), wrong("spr_blueberry"),
          right("spr_ler_broccoli"), wrong("spr_farm_pig")}},
        {"orange",
         {wrong("spr_ler_broccoli"), right("spr_orange"), wrong("spr_grapes"), right("spr_carrot"),
          right("spr_wild_fox"), wrong("spr_pets_fish"), wrong("spr_wild_elephant"),
          wrong("spr_farm_pig")}},
        {"pink",
         {right("spr_farm_pig"), wrong("spr_banana"), wrong("spr_keera"), wrong("spr_blueberry"),
          wrong("spr_wild_bear"), right("spr_find_flamingo"), wrong("spr_lemon"),
          right("spr_radish")}},
        {"purple",
         {wrong("spr_apple"), wrong("spr_lemon"), right("spr_grapes"), right("spr_brinjal"),
          wrong("spr_keera"), right("spr_plum"), wrong("spr_carrot"), wrong("spr_wild_elephant")}},
        {"brown",
         {wrong("spr_strawberry"), right("spr_wild_bear"), wrong("spr_banana"),
          wrong("spr_color_exm_green"), wrong("spr_pets_fish"), right("spr_Coconut"),
          wrong("spr_farm_pig"), right("spr_wild_monkey")}},
        {"black",
         {right("spr_color_exm_black"), wrong("spr_tomato"), wrong("spr_lemon"),
          right("spr_birds_Crow"), wrong("spr_ler_broccoli"), wrong("spr_orange"),
          right("spr_insects_ant"), wrong("spr_farm_pig")}},
        {"white",
         {wrong("spr_find_pale_apple"), right("spr_color_exm_white"),
          right("spr_find_pale_birds_dove"), wrong("spr_find_pale_banana"),
          right("spr_find_pale_ler_cauliflower"), wrong("spr_find_pale_keera"),
          wrong("spr_find_pale_grapes"), wrong("spr_find_pale_carrot")}},
        {"grey",
         {wrong("spr_strawberry"), wrong("spr_banana"), right("spr_wild_elephant"),
          wrong("spr_color_exm_green"), right("spr_seq_shark"), wrong("spr_carrot"),
          right("spr_pets_mouse"), wrong("spr_grapes")}},
    };
    return rooms;
}

namespace {

// The card set picture of this name; the white room names only pictures that exist.
const rt::Picture& card_set_picture(std::string_view name) {
    for (const auto* set : cards::all_card_sets()) {
        for (const cards::CardMember& m : *set) {
            if (m.picture.name == name) return m.picture;
        }
    }
    throw std::logic_error("no card picture named " + std::string(name));
}

// A card picture's recipe is its card, then its art.
std::string card_of(const std::string& recipe) {
    return recipe.substr(0, recipe.find('&'));
}
std::string art_of(const std::string& recipe) {
    return recipe.substr(recipe.find('&'));
}

}  // namespace

// Each pale copy is its card set picture with the card of the white colour example (a
// pale blue one) in place of its white card: the same art, in the same place.
std::vector<rt::Picture> pale_card_pictures() {
    const std::string pale_card = card_of(card_set_picture("spr_color_exm_white").recipe);
    std::vector<rt::Picture> out;
    for (const FindColourRoom& room : find_colour_rooms()) {
        for (const Thing& thing : room.things) {
            const std::string_view name = thing.picture;
            if (!name.starts_with(pale_prefix)) continue;
            rt::Picture pale =
                card_set_picture("spr_" + std::string(name.substr(pale_prefix.size())));
            pale.name = name;
            pale.recipe = pale_card + art_of(pale.recipe);
            out.push_back(std::move(pale));
        }
    }
    return out;
}

}  // namespace tapgames
