#include <stdexcept>
#include <string_view>

#include "kit/cards/card_sets.h"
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
// card copies (the dove there white).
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

// The card set member that shows this picture.
const cards::CardMember& card_member(std::string_view picture) {
    for (const auto* set : cards::all_card_sets()) {
        for (const cards::CardMember& m : *set) {
            if (m.picture.name == picture) return m;
        }
    }
    throw std::logic_error("no card picture named " + std::string(picture));
}

// The thing alone, without the card set's name or colour bar (a colour's word under a
// thing of that colour would give the answer away).
std::string art_of(std::string_view picture) {
    if (picture == "spr_find_flamingo") return "emoji:1f9a9";
    // The bird cards' dove is the artwork's light grey; among the white things it is white.
    if (picture == "spr_find_pale_birds_dove") return "emoji:1f54a:E0E0E0=FFFFFF:B0B0B0=CFD8DC";
    if (picture.starts_with(pale_prefix)) {
        return art_of("spr_" + std::string(picture.substr(pale_prefix.size())));
    }
    // The colour examples' art is laid out with their colour bar; their thing alone is the
    // colour's.
    constexpr std::string_view example = "spr_color_exm_";
    if (picture.starts_with(example)) {
        return cards::colour_art(picture.substr(example.size())).thing;
    }
    return card_member(picture).art;
}

}  // namespace

std::string shown_picture(std::string_view thing) {
    constexpr std::string_view own = "spr_find_";
    return thing.starts_with(own) ? std::string(thing)
                                  : std::string(own) + std::string(thing.substr(4));
}

// Each thing stands alone on a card like the card sets' (the white room's on the pale blue
// card of the white colour example, since a white thing would vanish on a white one). It is
// only ever shown at thing_scale, so it is cooked and held that much smaller.
std::vector<rt::Picture> find_colour_pictures() {
    const cards::CardLook& look = cards::card_alone;
    std::vector<rt::Picture> out;
    for (const FindColourRoom& room : find_colour_rooms()) {
        for (const Thing& thing : room.things) {
            const std::string_view name = thing.picture;
            const std::string card =
                std::string_view(room.colour) == "white" ? cards::pale_card : look.card;
            rt::Picture picture{shown_picture(name),
                                look.width,
                                look.height,
                                look.width / 2.0,
                                look.height / 2.0,
                                1,
                                cards::on_card(card, art_of(name), look.width, look.height)};
            picture.texture_scale = thing_scale;
            out.push_back(std::move(picture));
        }
    }
    return out;
}

}  // namespace tapgames
