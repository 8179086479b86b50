/*
 * Composes the pictures of the learning cards as text recipes; nothing is drawn here. Constant
 * tables give the names and art of letters, colours, shapes, things, labelled pairs and backdrops.
 * on_card lays art over a card as layers joined by '&', centred wraps a recipe with its size and a
 * middle origin, and card_pictures runs the groups one after another into a single list. The
 * functions share no changing state beyond the vector they append to.
 */
#include <array>
#include <cctype>
#include <string>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {

// Sizes in room units: a card that stands alone in its room, a picture above its name
// label, and the label.
constexpr int card_size = 720;
constexpr int phonics_size = 560;
constexpr int picture_width = 760;
constexpr int picture_height = 560;
// With these sizes on_card leaves 68 units at each side of a label but only 19 above and below.
constexpr int label_width = 680;
constexpr int label_height = 190;

// Serves as the bottom layer of a recipe; on_card appends the art after it.
constexpr const char* white_card = "draw:card:FFFFFF";
// Bare hex digits, because it is appended to a text recipe as its colour and is never a recipe by
// itself.
constexpr const char* ink = "37474F";

rt::Picture centred(const std::string& name, int width, int height, const std::string& recipe) {
    return {name, width, height, width / 2.0, height / 2.0, 1, recipe};
}

// A picture on a card: each layer of the art drawn in the card's middle, clear of its
// rounded edge.
std::string on_card(const std::string& card, const std::string& art, int width, int height) {
    // The margin is a tenth of each side, rounded down. A 720 by 720 card gives the area
    // "@72,72,576,576:", and a 760 by 560 picture gives "@76,56,608,448:".
    const int dx = width / 10;
    const int dy = height / 10;
    const std::string area = "@" + std::to_string(dx) + "," + std::to_string(dy) + "," +
                             std::to_string(width - 2 * dx) + "," +
                             std::to_string(height - 2 * dy) + ":";
    std::string recipe = card;
    std::size_t from = 0;
    // The art may itself hold several layers, and each needs the area prefix of its own, so it is
    // split at '&'. On a 760 by 560 card "emoji:1f9b5&draw:knee_ring:FF5722" becomes the card,
    // then "&@76,56,608,448:emoji:1f9b5", then "&@76,56,608,448:draw:knee_ring:FF5722". Because of
    // the <=, empty art still adds one layer, with nothing after its area.
    while (from <= art.size()) {
        // find gives npos when no '&' is left; min turns that into the end of the art, so the last
        // layer is taken whole and the next from lies past the end, which stops the loop.
        const std::size_t to = std::min(art.find('&', from), art.size());
        recipe += "&" + area + art.substr(from, to - from);
        from = to + 1;
    }
    return recipe;
}

// The letters take turns in six bright colours.
constexpr std::array<const char*, 6> letter_colours{"E53935", "1E88E5", "43A047",
                                                    "FB8C00", "8E24AA", "00897B"};

// Each letter gives three pictures in a row: the capital, the small letter, and both together on a
// smaller cream card.
void add_letters(std::vector<rt::Picture>& out) {
    // Counts through the characters, which relies on 'a' to 'z' being consecutive, as they are in
    // ASCII.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // 'a' to 'f' take the six colours in order and 'g' starts again at the first; 'z' is 25,
        // and 25 % 6 picks index 1. All three pictures of a letter share the colour.
        const std::string colour = letter_colours[(letter - 'a') % letter_colours.size()];
        const std::string small(1, letter);
        // The capital goes only into the drawn text; the picture names use the small letter
        // throughout.
        const std::string capital(1, static_cast<char>(std::toupper(letter)));
        out.push_back(
            centred("spr_alph_" + small, card_size, card_size,
                    on_card(white_card, "text:" + capital + ":" + colour, card_size, card_size)));
        out.push_back(
            centred("spr_abc_small_" + small, card_size, card_size,
                    on_card(white_card, "text:" + small + ":" + colour, card_size, card_size)));
        out.push_back(centred("spr_phonics_" + small, phonics_size, phonics_size,
                              on_card("draw:card:FFF8E1", "text:" + capital + small + ":" + colour,
                                      phonics_size, phonics_size)));
    }
}

// One row gives a name label, a swatch and an example card.
struct Colour {
    // Completes the picture names, so changing it renames the pictures that rooms ask for.
    const char* name;
    // The text drawn on the label; it plays no part in any picture name.
    const char* word;
    // Hex digits without a prefix, used both for the label's card and for the swatch.
    const char* fill;
    const char* word_ink;  // the word on a card of the colour
    const char* example;   // a thing of that colour
};
// The count is written out, so it must change with the rows: too many rows do not compile, while
// too few leave null pointers that add_colours would try to make strings from. The light fills,
// yellow and white, take a dark word; the others take a white one.
constexpr std::array<Colour, 11> colours{{
    {"red", "Red", "E53935", "FFFFFF", "emoji:1f34e"},
    {"blue", "Blue", "1E88E5", "FFFFFF", "emoji:1f433"},
    {"yellow", "Yellow", "FDD835", "5D4037", "emoji:1f34c"},
    {"green", "Green", "43A047", "FFFFFF", "emoji:1f438"},
    {"orange", "Orange", "FB8C00", "FFFFFF", "emoji:1f34a"},
    {"pink", "Pink", "F06292", "FFFFFF", "emoji:1f437"},
    {"purple", "Purple", "8E24AA", "FFFFFF", "emoji:1f347"},
    {"brown", "Brown", "795548", "FFFFFF", "emoji:1f43b"},
    {"black", "Black", "212121", "FFFFFF", "emoji:1f408-200d-2b1b"},
    {"white", "White", "FFFFFF", ink, "emoji:1f411"},
    {"grey", "Grey", "9E9E9E", "FFFFFF", "emoji:1f418"},
}};

void add_colours(std::vector<rt::Picture>& out) {
    for (const Colour& c : colours) {
        const std::string name = c.name;
        // For red the recipe is "draw:card:E53935&@68,19,544,152:text:Red:FFFFFF".
        out.push_back(centred(
            "spr_learn_" + name + "_name", label_width, label_height,
            on_card(std::string("draw:card:") + c.fill,
                    std::string("text:") + c.word + ":" + c.word_ink, label_width, label_height)));
        // Purple gets its label and example card but no swatch, so this list holds no
        // spr_learn_purple.
        if (name != "purple") {
            // The swatch is the whole recipe: it does not go through on_card, so it has no card
            // beneath it and no margin.
            out.push_back(centred("spr_learn_" + name, picture_width, picture_height,
                                  std::string("draw:swatch:") + c.fill));
        }
        // A white thing stands on a pale blue card, every other on a white one.
        const std::string card = name == "white" ? "draw:card:DCEBFA" : white_card;
        // For white this gives "draw:card:DCEBFA&@72,72,576,576:emoji:1f411".
        out.push_back(centred("spr_color_exm_" + name, card_size, card_size,
                              on_card(card, c.example, card_size, card_size)));
    }
}

// A row holds only what differs between shapes; the rest of the name and recipe is added in
// add_shapes.
struct Shape {
    // Used twice, as the end of the picture name and as the drawing asked for after "draw:", so a
    // change here must suit both.
    const char* name;
    const char* colour;
};
// As with the colours, the count must match the rows, or the empty ones would hold null names.
constexpr std::array<Shape, 15> shapes{{
    {"circle", "E53935"},
    {"oval", "FB8C00"},
    {"triangle", "FDD835"},
    {"square", "43A047"},
    {"rectangle", "1E88E5"},
    {"heart", "EC407A"},
    {"star", "FFB300"},
    {"arrow", "00897B"},
    {"crescent", "FBC02D"},
    {"cross", "E53935"},
    {"rhombus", "8E24AA"},
    {"pentagon", "3949AB"},
    {"hexagon", "43A047"},
    {"heptagon", "F4511E"},
    {"octagon", "D81B60"},
}};

void add_shapes(std::vector<rt::Picture>& out) {
    for (const Shape& s : shapes) {
        // For the circle this gives spr_shapes_learn_circle with
        // "draw:card:FFFFFF&@72,72,576,576:draw:circle:E53935".
        out.push_back(centred(std::string("spr_shapes_learn_") + s.name, card_size, card_size,
                              on_card(white_card, std::string("draw:") + s.name + ":" + s.colour,
                                      card_size, card_size)));
    }
}

// A thing on a white card: its picture name and its art, an emoji or a drawing.
struct Thing {
    // The whole picture name, capitals included; no prefix is added, unlike the colours and
    // shapes.
    const char* picture;
    // A recipe layer without its area, which on_card adds; a drawing carries its colours after its
    // name, separated by colons.
    const char* art;
};

// The array's size is deduced from the rows, so a row can be added without touching a count, but
// each must be spelled out as Thing{...}. The group headings have no effect on the result, and a
// name need not match its group: the dolphin stands among the sea animals as spr_insects_dolphin.
constexpr std::array things{
    // fruits
    Thing{"spr_apple", "emoji:1f34e"},
    Thing{"spr_banana", "emoji:1f34c"},
    Thing{"spr_blackberry", "draw:berries:3A1F4D:5E3A78"},
    Thing{"spr_blueberry", "emoji:1fad0"},
    Thing{"spr_Cherry", "emoji:1f352"},
    Thing{"spr_Coconut", "emoji:1f965"},
    Thing{"spr_dragon_fruit", "draw:dragon_fruit:E91E63:8BC34A"},
    Thing{"spr_figs", "draw:fig:6A1B9A:9C4DCC"},
    Thing{"spr_gooseberry", "draw:round_fruit:B5D96B:7CB342"},
    Thing{"spr_grapes", "emoji:1f347"},
    Thing{"spr_kiwi", "emoji:1f95d"},
    Thing{"spr_mango", "emoji:1f96d"},
    Thing{"spr_orange", "emoji:1f34a"},
    Thing{"spr_Papaya", "draw:papaya:FFA726:7CB342"},
    Thing{"spr_pear", "emoji:1f350"},
    Thing{"spr_pineapple", "emoji:1f34d"},
    Thing{"spr_plum", "draw:round_fruit:7B1FA2:558B2F"},
    Thing{"spr_pomegranate", "draw:pomegranate:C62828:8D2A2A"},
    Thing{"spr_raspberry", "draw:berries:D81B60:F06292"},
    Thing{"spr_strawberry", "emoji:1f353"},
    Thing{"spr_Watermelon", "emoji:1f349"},
    // vegetables
    Thing{"spr_beetroot", "draw:root:8E1B4B:4CAF50"},
    Thing{"spr_brinjal", "emoji:1f346"},
    Thing{"spr_cabbage", "draw:cabbage:9CCC65:689F38"},
    Thing{"spr_carrot", "emoji:1f955"},
    Thing{"spr_chayote", "draw:chayote:AED581:7CB342"},
    Thing{"spr_corn", "emoji:1f33d"},
    Thing{"spr_garlic", "emoji:1f9c4"},
    Thing{"spr_green_chilli", "draw:chilli:43A047:2E7D32"},
    Thing{"spr_red_chilli", "emoji:1f336"},
    Thing{"spr_keera", "emoji:1f952"},
    Thing{"spr_ladies_finger", "draw:okra:7CB342:558B2F"},
    Thing{"spr_lemon", "emoji:1f34b"},
    Thing{"spr_mashroom", "draw:mushroom:A1785C:F3E5D0"},
    Thing{"spr_onion", "emoji:1f9c5"},
    Thing{"spr_potato", "emoji:1f954"},
    Thing{"spr_pumpkin", "draw:pumpkin:FB8C00:558B2F"},
    Thing{"spr_radish", "draw:root:EC407A:4CAF50"},
    Thing{"spr_tomato", "emoji:1f345"},
    Thing{"spr_capsicum", "emoji:1fad1"},
    Thing{"spr_ler_ginger", "draw:ginger:D7B47A:A1887F"},
    Thing{"spr_ler_bitter_gourd", "draw:bitter_gourd:689F38:33691E"},
    Thing{"spr_ler_broccoli", "emoji:1f966"},
    Thing{"spr_ler_cauliflower", "draw:cauliflower:FFF8E1:7CB342"},
    Thing{"spr_ler_celery", "draw:celery:9CCC65:558B2F"},
    // birds
    Thing{"spr_birds_Crow", "draw:bird:263238:455A64:37474F"},
    Thing{"spr_birds_dove", "emoji:1f54a"},
    Thing{"spr_birds_eagle", "emoji:1f985"},
    Thing{"spr_birds_ostrich", "draw:ostrich:4E342E:D7A98C"},
    Thing{"spr_birds_Owl", "emoji:1f989"},
    Thing{"spr_birds_parrot", "emoji:1f99c"},
    Thing{"spr_birds_peacock", "emoji:1f99a"},
    Thing{"spr_birds_seagull", "draw:bird:FAFAFA:90A4AE:FBC02D"},
    Thing{"spr_birds_sparrow", "draw:bird:A1887F:6D4C41:F9A825"},
    Thing{"spr_birds_Woodpecker", "draw:woodpecker:37474F:E53935"},
    // farm animals
    Thing{"spr_farm_cock", "emoji:1f413"},
    Thing{"spr_farm_cow", "emoji:1f404"},
    Thing{"spr_farm_duck", "emoji:1f986"},
    Thing{"spr_farm_goat", "emoji:1f410"},
    Thing{"spr_farm_hen", "emoji:1f414"},
    Thing{"spr_farm_horse", "emoji:1f40e"},
    Thing{"spr_farm_pig", "emoji:1f416"},
    Thing{"spr_farm_rabbit", "emoji:1f407"},
    Thing{"spr_farm_shrimp", "emoji:1f990"},
    Thing{"spr_farm_turkey", "emoji:1f983"},
    // insects
    Thing{"spr_insects_ant", "emoji:1f41c"},
    Thing{"spr_insects_bee", "emoji:1f41d"},
    Thing{"spr_insects_butterfly", "emoji:1f98b"},
    Thing{"spr_insects_dragonfly", "draw:dragonfly:1E88E5:B3E5FC"},
    Thing{"spr_insects_fly", "emoji:1fab0"},
    Thing{"spr_insects_grasshopper", "emoji:1f997"},
    Thing{"spr_insects_lady_bug", "emoji:1f41e"},
    Thing{"spr_insects_mosquito", "emoji:1f99f"},
    Thing{"spr_insects_spider", "emoji:1f577"},
    // pets
    Thing{"spr_pets_cat", "emoji:1f408"},
    Thing{"spr_pets_dog", "emoji:1f415"},
    Thing{"spr_pets_fish", "emoji:1f41f"},
    Thing{"spr_pets_hamster", "emoji:1f439"},
    Thing{"spr_pets_mouse", "emoji:1f401"},
    Thing{"spr_pets_turtle", "emoji:1f422"},
    // sea animals
    Thing{"spr_seq_crab", "emoji:1f980"},
    Thing{"spr_seq_fish", "emoji:1f420"},
    Thing{"spr_seq_jelly_fish", "draw:jellyfish:BA68C8:E1BEE7"},
    Thing{"spr_seq_lobster", "emoji:1f99e"},
    Thing{"spr_seq_octopus", "emoji:1f419"},
    Thing{"spr_seq_penguin", "emoji:1f427"},
    Thing{"spr_seq_sea_horse", "draw:seahorse:FFA726:FFE0B2"},
    Thing{"spr_seq_shark", "emoji:1f988"},
    Thing{"spr_seq_star_fish", "draw:starfish:FF7043:FFCCBC"},
    Thing{"spr_seq_whale", "emoji:1f40b"},
    Thing{"spr_insects_dolphin", "emoji:1f42c"},
    // wild animals
    Thing{"spr_wild_monkey", "emoji:1f412"},
    Thing{"spr_wild_bear", "emoji:1f43b"},
    Thing{"spr_wild_elephant", "emoji:1f418"},
    Thing{"spr_wild_fox", "emoji:1f98a"},
    Thing{"spr_wild_giraffe", "emoji:1f992"},
    Thing{"spr_wild_hippopotamus", "emoji:1f99b"},
    Thing{"spr_wild_kangaroo", "emoji:1f998"},
    Thing{"spr_wild_lion", "emoji:1f981"},
    Thing{"spr_wild_tiger", "emoji:1f405"},
    Thing{"spr_wild_zebra", "emoji:1f993"},
};

// A picture above its name label: the picture's name and art, the label's name and word.
struct Pair {
    // The whole picture name, as rooms ask for it.
    const char* picture;
    // May hold more than one layer: the knee is the leg emoji with a ring drawn over it, joined by
    // '&'.
    const char* art;
    // Given in full rather than derived from the picture name, since the two can differ in more
    // than an ending: spr_trans_parashoot goes with spr_trans_parachute_name.
    const char* label;
    // Only drawn, never part of a name, so it can hold a space, as "Rainy season" does.
    const char* word;
    // Rows that leave out the fifth value get the white card. It applies to the picture alone; the
    // label stays on white.
    const char* card = white_card;  // the seasons stand on cards of their own colour
};

// Sized by its rows, like things. Each row yields two pictures of different sizes.
constexpr std::array pairs{
    // transport
    Pair{"spr_trans_aeropalne", "emoji:2708", "spr_trans_aeroplane_name", "Aeroplane"},
    Pair{"spr_trans_ambulance", "emoji:1f691", "spr_trans_ambulance_name", "Ambulance"},
    Pair{"spr_trans_bike", "emoji:1f3cd", "spr_trans_bike_name", "Motorbike"},
    Pair{"spr_trans_boat", "emoji:26f5", "spr_trans_boat_name", "Boat"},
    Pair{"spr_trans_bus", "emoji:1f68c", "spr_trans_bus_name", "Bus"},
    Pair{"spr_trans_car", "emoji:1f697", "spr_trans_car_name", "Car"},
    Pair{"spr_trans_helicopter", "emoji:1f681", "spr_trans_helicopter_name", "Helicopter"},
    Pair{"spr_trans_parashoot", "emoji:1fa82", "spr_trans_parachute_name", "Parachute"},
    Pair{"spr_trans_school_bus", "draw:school_bus:FBC02D:37474F", "spr_trans_school_bus_name",
         "School bus"},
    Pair{"spr_trans_ship", "emoji:1f6a2", "spr_trans_ship_name", "Ship"},
    Pair{"spr_trans_train", "emoji:1f686", "spr_trans_train_name", "Train"},
    Pair{"spr_trans_truck", "emoji:1f69a", "spr_trans_truck_name", "Truck"},
    // body parts
    Pair{"spr_body_parts_head", "emoji:1f466", "spr_bp_saperate_head", "Head"},
    Pair{"spr_body_parts_eye", "emoji:1f441", "spr_bp_saperate_eye", "Eye"},
    Pair{"spr_body_parts_ear", "emoji:1f442", "spr_bp_saperate_ear", "Ear"},
    Pair{"spr_body_parts_nose", "emoji:1f443", "spr_bp_saperate_nose", "Nose"},
    Pair{"spr_body_parts_mouth", "emoji:1f444", "spr_bp_saperate_mouth", "Mouth"},
    Pair{"spr_body_parts_hand", "emoji:270b", "spr_bp_saperate_hand", "Hand"},
    Pair{"spr_body_parts_leg", "emoji:1f9b5", "spr_bp_saperate_leg", "Leg"},
    Pair{"spr_body_parts_knee", "emoji:1f9b5&draw:knee_ring:FF5722", "spr_bp_saperate_knee",
         "Knee"},
    Pair{"spr_body_parts_foot", "emoji:1f9b6", "spr_bp_saperate_foot", "Foot"},
    // seasons
    Pair{"spr_spring", "emoji:1f337", "spr_spring_season_name", "Spring", "draw:card:E8F5E9"},
    Pair{"spr_summer", "emoji:2600", "spr_summer_season_name", "Summer", "draw:card:FFF8D6"},
    Pair{"spr_rainy", "emoji:2614", "spr_rainy_season_name", "Rainy season", "draw:card:E3ECF4"},
    Pair{"spr_winter", "emoji:26c4", "spr_winter_season_name", "Winter", "draw:card:E6F4FB"},
};

// The calm backdrop of each kind of card room: a soft wash from its top colour to its
// bottom colour.
struct Backdrop {
    // The whole picture name, used without any prefix.
    const char* name;
    // Hex digits alone; card_pictures joins top and bottom into one recipe, top first.
    const char* top;
    const char* bottom;
};
// Eight rows to match the written count; a row left empty would put null pointers into the recipe.
constexpr std::array<Backdrop, 8> backdrops{{
    {"spr_bg_letters", "E3F2FD", "BBDEFB"},
    {"spr_bg_colours", "FFF3E0", "FFE0B2"},
    {"spr_bg_shapes", "EDE7F6", "D1C4E9"},
    {"spr_bg_fruits", "F1F8E9", "DCEDC8"},
    {"spr_bg_sky", "E1F5FE", "B3E5FC"},
    {"spr_bg_meadow", "E8F5E9", "C5E1A5"},
    {"spr_bg_home", "FFF8E1", "FFECB3"},
    {"spr_bg_sea", "E0F7FA", "80DEEA"},
}};

}  // namespace

// Builds a new vector on each call and keeps nothing. The order is that of the calls and of the
// rows within each table.
std::vector<rt::Picture> card_pictures() {
    std::vector<rt::Picture> out;
    add_letters(out);
    add_colours(out);
    add_shapes(out);
    // Each thing makes one picture and no label: the apple becomes
    // "draw:card:FFFFFF&@72,72,576,576:emoji:1f34e".
    for (const Thing& t : things) {
        out.push_back(centred(t.picture, card_size, card_size,
                              on_card(white_card, t.art, card_size, card_size)));
    }
    // The picture is pushed first and its label straight after it, so the two stay next to each
    // other in the list.
    for (const Pair& p : pairs) {
        // For spring the card comes from the row, giving
        // "draw:card:E8F5E9&@76,56,608,448:emoji:1f337".
        out.push_back(centred(p.picture, picture_width, picture_height,
                              on_card(p.card, p.art, picture_width, picture_height)));
        // For the bus the recipe is "draw:card:FFFFFF&@68,19,544,152:text:Bus:37474F".
        out.push_back(centred(p.label, label_width, label_height,
                              on_card(white_card, std::string("text:") + p.word + ":" + ink,
                                      label_width, label_height)));
    }
    for (const Backdrop& b : backdrops) {
        // Skips centred because a backdrop's origin is 0,0 rather than its middle, and skips
        // on_card because the wash has no card or margin. The first row gives
        // "draw:backdrop:E3F2FD:BBDEFB" at 1920 by 1080.
        out.push_back(
            {b.name, 1920, 1080, 0, 0, 1, std::string("draw:backdrop:") + b.top + ":" + b.bottom});
    }
    return out;
}

}  // namespace rooms
