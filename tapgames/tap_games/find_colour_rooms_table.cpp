#include <stdexcept>
#include <string_view>

#include "kit/cards/card_sets.h"
#include "kit/things.h"
#include "tapgames/tap_games/find_colour_table.h"

namespace tapgames {

namespace {

constexpr std::string_view pale_prefix = "spr_find_pale_";

// The thing a picture shows: a card set's, the pink example's flamingo of its own, or the
// white room's dove, white where the bird cards' is the artwork's light grey.
const kit::things::Thing& thing_of(std::string_view picture) {
    if (picture == "spr_find_flamingo") return kit::things::flamingo;
    if (picture == "spr_find_pale_birds_dove") return kit::things::white_dove;
    if (picture.starts_with(pale_prefix)) {
        return thing_of("spr_" + std::string(picture.substr(pale_prefix.size())));
    }
    for (const auto* set : kit::cards::all_card_sets()) {
        for (const kit::cards::CardMember& m : *set) {
            if (m.picture.name == picture && m.thing != nullptr) return *m.thing;
        }
    }
    throw std::logic_error("no card picture of a thing named " + std::string(picture));
}

// A room: its colour and its things in reading order, by the card set picture of each.
struct RoomRow {
    const kit::things::Colour& colour;
    std::array<const char*, 8> pictures;
};

}  // namespace

// The colours come in the order of the colour cards, red first. Each room shows three
// things of its colour among five of colours a child does not mistake for it, in two rows
// of four read left to right, the colour's things spread over both rows. The things are
// the card sets' pictures of them, but the flamingo's, and in the white room their pale
// card copies (the dove there white); a thing is one to find where it is of the room's colour.
const std::vector<FindColourRoom>& find_colour_rooms() {
    using namespace kit::things;
    static const std::array<RoomRow, 11> rows{{
        {red,
         {"spr_apple", "spr_banana", "spr_blueberry", "spr_strawberry", "spr_keera", "spr_tomato",
          "spr_grapes", "spr_wild_elephant"}},
        {blue,
         {"spr_apple", "spr_blueberry", "spr_lemon", "spr_ler_broccoli", "spr_pets_fish",
          "spr_farm_pig", "spr_color_exm_blue", "spr_carrot"}},
        {yellow,
         {"spr_strawberry", "spr_pets_fish", "spr_banana", "spr_color_exm_green", "spr_lemon",
          "spr_grapes", "spr_wild_bear", "spr_corn"}},
        {green,
         {"spr_color_exm_green", "spr_tomato", "spr_keera", "spr_banana", "spr_orange",
          "spr_blueberry", "spr_ler_broccoli", "spr_farm_pig"}},
        {orange,
         {"spr_ler_broccoli", "spr_orange", "spr_grapes", "spr_carrot", "spr_wild_fox",
          "spr_pets_fish", "spr_wild_elephant", "spr_farm_pig"}},
        {pink,
         {"spr_farm_pig", "spr_banana", "spr_keera", "spr_blueberry", "spr_wild_bear",
          "spr_find_flamingo", "spr_lemon", "spr_radish"}},
        {purple,
         {"spr_apple", "spr_lemon", "spr_grapes", "spr_brinjal", "spr_keera", "spr_plum",
          "spr_carrot", "spr_wild_elephant"}},
        {brown,
         {"spr_strawberry", "spr_wild_bear", "spr_banana", "spr_color_exm_green", "spr_pets_fish",
          "spr_Coconut", "spr_farm_pig", "spr_wild_monkey"}},
        {black,
         {"spr_color_exm_black", "spr_tomato", "spr_lemon", "spr_birds_Crow", "spr_ler_broccoli",
          "spr_orange", "spr_insects_ant", "spr_farm_pig"}},
        {white,
         {"spr_find_pale_apple", "spr_color_exm_white", "spr_find_pale_birds_dove",
          "spr_find_pale_banana", "spr_find_pale_ler_cauliflower", "spr_find_pale_keera",
          "spr_find_pale_grapes", "spr_find_pale_carrot"}},
        {grey,
         {"spr_strawberry", "spr_banana", "spr_wild_elephant", "spr_color_exm_green",
          "spr_seq_shark", "spr_carrot", "spr_pets_mouse", "spr_grapes"}},
    }};
    static const std::vector<FindColourRoom> rooms = [] {
        std::vector<FindColourRoom> out;
        for (const RoomRow& row : rows) {
            FindColourRoom room{row.colour.name, {}};
            for (std::size_t i = 0; i < row.pictures.size(); ++i) {
                const char* picture = row.pictures[i];
                room.things[i] = {picture, thing_of(picture).colour == &row.colour};
            }
            out.push_back(room);
        }
        return out;
    }();
    return rooms;
}

namespace {

// The thing alone, without the card set's name or colour bar (a colour's word under a
// thing of that colour would give the answer away).
std::string art_of(std::string_view picture) {
    return thing_of(picture).art;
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
    const kit::cards::CardLook& look = kit::cards::card_alone;
    std::vector<rt::Picture> out;
    for (const FindColourRoom& room : find_colour_rooms()) {
        for (const Thing& thing : room.things) {
            const std::string_view name = thing.picture;
            const std::string card =
                std::string_view(room.colour) == "white" ? kit::cards::pale_card : look.card;
            rt::Picture picture{shown_picture(name),
                                look.width,
                                look.height,
                                look.width / 2.0,
                                look.height / 2.0,
                                1,
                                kit::cards::on_card(card, art_of(name), look.width, look.height)};
            picture.texture_scale = thing_scale;
            out.push_back(std::move(picture));
        }
    }
    return out;
}

}  // namespace tapgames
