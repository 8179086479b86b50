#include <string>
#include <string_view>

#include "cards/card_sets.h"
#include "rooms/activity_rooms.h"
#include "rooms/room_layout.h"

namespace rooms {

namespace {

using cards::CardMember;
using Set = std::vector<CardMember>;

// Where things stand in a card room: one card large in the middle, or a picture above
// its name label, high enough that a pressed picture, 0.3 larger, stays clear of the label;
// the paging buttons at mid-height by the side edges, clear of the close button's corner.
constexpr double centre_x = 960;
constexpr double centre_y = 560;
constexpr double picture_y = 440;
constexpr double label_y = 900;
constexpr double previous_x = 150;
constexpr double next_x = 1770;
constexpr double pager_y = 560;
// The phonics letter beside its word card.
constexpr double phonics_letter_x = 560;

// How an activity names its rooms: by the letter ("rm_alphabet_a") or by a two-digit
// number from 01 ("rm_color_learn_01").
enum class Naming { letters, numbers };

struct Pager {
    const char* next;
    const char* previous;
};
constexpr Pager pager{"obj_numbers_next_btn", "obj_numbers_previous_btn"};
constexpr Pager shapes_pager{"obj_shapes_learn_next", "obj_shapes_learn_previous"};

// What a room shows of its member: the card alone, the picture above its name label, the
// colour above its name, or the phonics letter beside its word card.
enum class Layout { alone, over_label, colour_over_name, beside_word };

// One card activity: one room per member of its main set, each with that member and, where
// the activity has one, the label of the same word beside it.
struct Activity {
    const char* entry;
    const char* prefix;
    Naming naming;
    const char* close;  // the close button; none: the back button to the main menu
    const char* backdrop;
    const Set& (*cards)();
    Layout layout = Layout::alone;
    const Set& (*labels)() = nullptr;  // for Layout::over_label
    Pager buttons = pager;
};

const std::vector<Activity>& activities() {
    static const std::vector<Activity> list{
        {"rm_alphabet_a", "rm_alphabet_", Naming::letters, "obj_alphabet_close", "spr_bg_letters",
         cards::capital_letter_cards},
        {"rm_abc_small_a", "rm_abc_small_", Naming::letters, "obj_alphabet_close", "spr_bg_letters",
         cards::small_letter_cards},
        {"rm_phonics_a", "rm_phonics_", Naming::letters, "obj_alphabet_close", "spr_bg_letters",
         cards::phonics_letter_cards, Layout::beside_word},
        {"rm_color_learn_01", "rm_color_learn_", Naming::numbers, "obj_colors_close",
         "spr_bg_colours", cards::colour_names, Layout::colour_over_name},
        {"rm_color_exm_01", "rm_color_exm_", Naming::numbers, "obj_colors_close", "spr_bg_colours",
         cards::colour_examples},
        {"rm_shapes_learn_01", "rm_shapes_learn_", Naming::numbers, "obj_shapes_close",
         "spr_bg_shapes", cards::shape_learning_cards, Layout::alone, nullptr, shapes_pager},
        {"rm_learn_fruits_01", "rm_learn_fruits_", Naming::numbers, "obj_FV_close", "spr_bg_fruits",
         cards::fruit_cards},
        {"rm_learn_01", "rm_learn_", Naming::numbers, "obj_FV_close", "spr_bg_fruits",
         cards::vegetable_cards},
        {"rm_bird_01", "rm_bird_", Naming::numbers, "obj_animals_close", "spr_bg_sky",
         cards::bird_cards},
        {"rm_farm_01", "rm_farm_", Naming::numbers, "obj_animals_close", "spr_bg_meadow",
         cards::farm_animal_cards},
        {"rm_insects_01", "rm_insects_", Naming::numbers, "obj_animals_close", "spr_bg_meadow",
         cards::insect_cards},
        {"rm_pets_01", "rm_pets_", Naming::numbers, "obj_animals_close", "spr_bg_home",
         cards::pet_cards},
        {"rm_sea_01", "rm_sea_", Naming::numbers, "obj_animals_close", "spr_bg_sea",
         cards::sea_animal_cards},
        {"rm_wild_01", "rm_wild_", Naming::numbers, "obj_animals_close", "spr_bg_meadow",
         cards::wild_animal_cards},
        {"rm_transport_01", "rm_transport_", Naming::numbers, "obj_transport_close", "spr_bg_sky",
         cards::vehicle_pictures, Layout::over_label, cards::vehicle_names},
        // Body parts and seasons are opened from the main menu: they are left, as the
        // sub-menus are, by the back button to it.
        {"rm_body_parts_01", "rm_body_parts_", Naming::numbers, nullptr, "spr_bg_home",
         cards::body_part_cards, Layout::over_label, cards::body_part_labels},
        {"rm_seasons_01", "rm_seasons_", Naming::numbers, nullptr, "spr_bg_sky",
         cards::season_pictures, Layout::over_label, cards::season_names},
    };
    return list;
}

std::string room_name(const Activity& a, std::size_t index) {
    if (a.naming == Naming::letters) {
        return a.prefix + std::string(1, static_cast<char>('a' + index));
    }
    const std::string number = std::to_string(index + 1);
    return std::string(a.prefix) + (number.size() < 2 ? "0" : "") + number;
}

rt::Placement at(const std::string& type, double x, double y) {
    return {.type = type, .x = x, .y = y};
}

// The colour learning room of a colour: its colour picture above its name; purple, which
// has no colour picture, shows its colour example instead.
rt::Placement colour_picture(const CardMember& name) {
    for (const auto* set : {&cards::colour_pictures(), &cards::colour_examples()}) {
        for (const CardMember& picture : *set) {
            if (picture.sound == name.sound) {
                return at(picture.name, centre_x, picture_y);
            }
        }
    }
    return at(name.name, centre_x, picture_y);
}

void place_cards(const Activity& a, std::size_t index, std::vector<rt::Placement>& out) {
    const CardMember& card = a.cards()[index];
    switch (a.layout) {
        case Layout::alone:
            out.push_back(at(card.name, centre_x, centre_y));
            break;
        case Layout::over_label:
            out.push_back(at(card.name, centre_x, picture_y));
            out.push_back(at(a.labels()[index].name, centre_x, label_y));
            break;
        case Layout::colour_over_name:
            out.push_back(colour_picture(card));
            out.push_back(at(card.name, centre_x, label_y));
            break;
        case Layout::beside_word: {
            const auto word = phonics_word_card(static_cast<char>('a' + index));
            out.push_back(at(card.name, word ? phonics_letter_x : centre_x, centre_y));
            if (word) {
                out.push_back(*word);
            }
            break;
        }
    }
}

std::vector<rt::RoomDef> chain(const Activity& a) {
    std::vector<rt::RoomDef> rooms;
    const std::size_t count = a.cards().size();
    for (std::size_t i = 0; i < count; ++i) {
        rt::RoomDef room{.name = room_name(a, i)};
        room.placements.push_back({.type = "hide_banner"});
        room.placements.push_back({.type = "obj_picture", .depth = 1000, .picture = a.backdrop});
        place_cards(a, i, room.placements);
        if (i > 0) {
            room.placements.push_back(at(a.buttons.previous, previous_x, pager_y));
        }
        if (i + 1 < count) {
            room.placements.push_back(at(a.buttons.next, next_x, pager_y));
        }
        room.placements.push_back(a.close != nullptr ? close_button(a.close)
                                                     : back_button("obj_sub_menu_back_btn"));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

}  // namespace

std::vector<rt::RoomDef> card_set_rooms(const char* entry) {
    for (const Activity& a : activities()) {
        if (std::string_view(a.entry) == entry) {
            return chain(a);
        }
    }
    return {};
}

}  // namespace rooms
