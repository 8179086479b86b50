#include <string>

#include "cards/letter_for_word_card.h"
#include "cards/parts.h"
#include "kit/cards/card_sets.h"
#include "kit/room_kit.h"

namespace cards {

namespace {

using kit::at;
using kit::centre_x;
using Set = std::vector<kit::cards::CardMember>;

// Where things stand in a card room: one card large in the middle, or a picture above its
// name label, high enough that a pressed picture, 0.3 larger, stays clear of the label; the
// phonics letter on the left half beside its word card on the right half.
constexpr double card_y = 560;
constexpr double picture_y = 440;
constexpr double label_y = 900;
constexpr double phonics_letter_x = 560;
constexpr double phonics_word_x = 1360;

// What a room shows of its member: the card alone, the picture above its name label, the
// colour above its name, or the phonics letter beside its word card.
enum class Layout { alone, over_label, colour_over_name, beside_word };

// One card activity: one room per member of its main set, each with that member and, where
// the activity has one, the label of the same word beside it.
struct Activity {
    const char* prefix;
    bool lettered;  // rooms named by the letter ("rm_alphabet_a"), else by a number from 01
    const char* backdrop;
    const Set& (*cards)();
    Layout layout = Layout::alone;
    const Set& (*labels)() = nullptr;  // for Layout::over_label
    kit::Pager pager = kit::numbers_pager;
};

// In menu order; each activity's way back comes from the menu that opens it.
const std::vector<Activity>& activities() {
    static const std::vector<Activity> list{
        {"rm_alphabet_", true, "spr_bg_letters", kit::cards::capital_letter_cards},
        {"rm_abc_small_", true, "spr_bg_letters", kit::cards::small_letter_cards},
        {"rm_phonics_", true, "spr_bg_letters", kit::cards::phonics_letter_cards,
         Layout::beside_word},
        {"rm_color_learn_", false, "spr_bg_colours", kit::cards::colour_names,
         Layout::colour_over_name},
        {"rm_color_exm_", false, "spr_bg_colours", kit::cards::colour_examples},
        {"rm_shapes_learn_", false, "spr_bg_shapes", kit::cards::shape_learning_cards,
         Layout::alone, nullptr, kit::shapes_pager},
        {"rm_learn_fruits_", false, "spr_bg_fruits", kit::cards::fruit_cards},
        {"rm_learn_", false, "spr_bg_fruits", kit::cards::vegetable_cards},
        {"rm_bird_", false, "spr_bg_sky", kit::cards::bird_cards},
        {"rm_farm_", false, "spr_bg_meadow", kit::cards::farm_animal_cards},
        {"rm_insects_", false, "spr_bg_meadow", kit::cards::insect_cards},
        {"rm_pets_", false, "spr_bg_home", kit::cards::pet_cards},
        {"rm_sea_", false, "spr_bg_sea", kit::cards::sea_animal_cards},
        {"rm_wild_", false, "spr_bg_meadow", kit::cards::wild_animal_cards},
        {"rm_transport_", false, "spr_bg_sky", kit::cards::vehicle_pictures, Layout::over_label,
         kit::cards::vehicle_names},
        {"rm_body_parts_", false, "spr_bg_home", kit::cards::body_part_cards, Layout::over_label,
         kit::cards::body_part_labels},
        {"rm_seasons_", false, "spr_bg_sky", kit::cards::season_pictures, Layout::over_label,
         kit::cards::season_names},
    };
    return list;
}

// The colour learning room of a colour: its colour picture above its name; purple, which
// has no colour picture, has its colour example there showing the purple paint.
rt::Placement colour_picture(const kit::cards::CardMember& name) {
    for (const kit::cards::CardMember& picture : kit::cards::colour_pictures()) {
        if (picture.sound == name.sound) return at(picture.name, centre_x, picture_y);
    }
    for (const kit::cards::CardMember& example : kit::cards::colour_examples()) {
        if (example.sound == name.sound) {
            rt::Placement placement = at(example.name, centre_x, picture_y);
            placement.picture = kit::cards::purple_paint().name;
            return placement;
        }
    }
    return at(name.name, centre_x, picture_y);
}

void place_cards(const Activity& a, int index, std::vector<rt::Placement>& out) {
    const kit::cards::CardMember& card = a.cards()[static_cast<std::size_t>(index)];
    switch (a.layout) {
        case Layout::alone:
            out.push_back(at(card.name, centre_x, card_y));
            break;
        case Layout::over_label:
            out.push_back(at(card.name, centre_x, picture_y));
            out.push_back(at(a.labels()[static_cast<std::size_t>(index)].name, centre_x, label_y));
            break;
        case Layout::colour_over_name:
            out.push_back(colour_picture(card));
            out.push_back(at(card.name, centre_x, label_y));
            break;
        case Layout::beside_word:
            out.push_back(at(card.name, phonics_letter_x, card_y));
            out.push_back(at(phonics_word_cards()[static_cast<std::size_t>(index)].name,
                             phonics_word_x, card_y));
            break;
    }
}

}  // namespace

std::vector<rt::RoomDef> CardSetParts::rooms() {
    std::vector<rt::RoomDef> all;
    for (const Activity& a : activities()) {
        const kit::Chain chain{.count = static_cast<int>(a.cards().size()),
                               .room_name =
                                   [&a](int i) {
                                       return a.lettered ? kit::lettered_room(a.prefix, i)
                                                         : kit::numbered_room(a.prefix, i);
                                   },
                               .backdrop = a.backdrop,
                               .pager = a.pager};
        for (rt::RoomDef& room : kit::build_chain(
                 chain, [&a](int i, rt::RoomDef&r) { place_cards(a, i, r.placements); })) {
            all.push_back(std::move(room));
        }
    }
    return all;
}

}  // namespace cards
