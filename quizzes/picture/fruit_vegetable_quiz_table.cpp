#include <stdexcept>

#include "kit/cards/card_sets.h"
#include "kit/shared_names.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

// One row of the item table: the question object, the right card (whose name with "dump_"
// after "obj_quiz_" is the wrong card's), the voice, and the learn card whose art both
// cards show, so that a fruit looks the same in the quiz as on its learn card (none for the
// nectarine, which shows the N-for card's).
struct Row {
    const char* question;
    const char* right_card;
    const char* voice;
    const char* learn_card;
};

std::string learn_art(const std::string& learn_card) {
    for (const auto* set : {&cards::fruit_cards(), &cards::vegetable_cards()}) {
        for (const cards::CardMember& m : *set) {
            if (m.name == learn_card) return m.art;
        }
    }
    throw std::logic_error("no learn card " + learn_card);
}

}  // namespace

// The 33 fruits and vegetables in item order; each name keeps its own spelling.
const Quiz& fruit_vegetable_quiz() {
    static const Quiz quiz = [] {
        constexpr Row rows[] = {
            {"obj_touch_BANANA", "obj_quiz_banana", "snd_banana", "obj_banana"},
            {"obj_touch_beetroot", "obj_quiz_beetroot", "snd_Beetroot", "obj_beetroot"},
            {"obj_touch_BLACKBERRY", "obj_quiz_blackberry", "snd_blackberry", "obj_blackberry"},
            {"obj_touch_BLUEBERRY", "obj_quiz_blueberry", "snd_blueberry", "obj_blueberry"},
            {"obj_touch_EGGPLANT", "obj_quiz_brinjal", "snd_egg_plant", "obj_brinjal"},
            {"obj_touch_broccoli", "obj_quiz_broccoli", "snd_Broccoli", "obj_ler_broccoli"},
            {"obj_touch_cabbage", "obj_quiz_cabage", "snd_Cabbage", "obj_cabbage"},
            {"obj_touch_carrot", "obj_quiz_carrot", "snd_carrot", "obj_carrot"},
            {"obj_touch_cauliflower", "obj_quiz_cauliflower", "snd_Cauliflower",
             "obj_ler_cauliflower"},
            {"obj_touch_corn", "obj_quiz_corn", "snd_Corn", "obj_corn"},
            {"obj_touch_DRAGON_FRUIT", "obj_quiz_dragonfruit", "snd_dragon_fruit",
             "obj_dragon_fruit"},
            {"obj_touch_FIGS", "obj_quiz_figs", "snd_figs", "obj_figs"},
            {"obj_touch_garlic", "obj_quiz_garlic", "snd_Garlic", "obj_garlic"},
            {"obj_touch_GOOSEBERRY", "obj_quiz_gooseberry", "snd_Gooseberry", "obj_gooseberry"},
            {"obj_touch_GRAPES", "obj_quiz_grapes", "snd_grapes", "obj_grapes"},
            {"obj_touch_keera", "obj_quiz_keera", "snd_Cucumber", "obj_keera"},
            {"obj_touch_KIWI", "obj_quiz_kiwi", "snd_kiwi", "obj_kiwi"},
            {"obj_touch_ladies_finger", "obj_quiz_ladies_finger", "snd_Lady_finger",
             "obj_ladies_finger"},
            {"obj_touch_lemon", "obj_quiz_lemon", "snd_Lemon", "obj_lemon"},
            {"obj_touch_MANGO", "obj_quiz_mango", "snd_mango", "obj_mango"},
            {"obj_touch_mashroom", "obj_quiz_mushrooms", "snd_mushroom", "obj_mashroom"},
            {"obj_touch_NECTORINE", "obj_quiz_nectarine", "snd_nectarine", nullptr},
            {"obj_touch_onion", "obj_quiz_onion", "snd_Onion", "obj_onion"},
            {"obj_touch_ORANGE", "obj_quiz_orange", "snd_orange", "obj_orange"},
            {"obj_touch_PEAR", "obj_quiz_pear", "snd_pear", "obj_pear"},
            {"obj_touch_bell_pepper", "obj_quiz_bell_pepper", "snd_capsicum", "obj_capsicum"},
            {"obj_touch_PINEAPPLE", "obj_quiz_pineapple", "snd_pineapple", "obj_pineapple"},
            {"obj_touch_PLUM", "obj_quiz_plum", "snd_Plum", "obj_plum"},
            {"obj_touch_potato", "obj_quiz_potato", "snd_potato", "obj_potato"},
            {"obj_touch_pumpkin", "obj_quiz_pumpkin", "snd_Pumpkin", "obj_pumpkin"},
            {"obj_touch_radish", "obj_quiz_radish", "snd_radish", "obj_radish"},
            {"obj_touch_RASPBERRY", "obj_quiz_raspberry", "snd_Raspberry", "obj_raspberry"},
            {"obj_touch_tomato", "obj_quiz_tamato", "snd_tomato", "obj_tomato"},
        };
        Quiz q{.room_prefix = "rm_FV_quiz_",
               .two_digit_rooms = true,
               .controller = "obj_FV_quiz_CTRL",
               .close = rooms::obj_FV_close,
               .wrong_first = 1926,
               .pool_first = 1959,
               .right_kind = CardKind::bob_right,
               .wrong_kind = CardKind::bob_wrong,
               .voice_delay = 30,
               .last_brings_close = false};
        // The right card of item k stands in the middle when k mod 3 is 1, on the left when
        // it is 2, on the right when it is 0.
        constexpr Slot by_remainder[] = {Slot::right, Slot::middle, Slot::left};
        int k = 1;
        for (const Row& row : rows) {
            const std::string right = row.right_card;
            const std::string item = right.substr(std::string_view(card_stem).size());
            q.items.push_back({row.question, right, by_remainder[k % 3], wrong_card_stem + item,
                               row.voice, "spr_quiz_" + item,
                               row.learn_card ? learn_art(row.learn_card) : cards::nectarine_art});
            ++k;
        }
        return q;
    }();
    return quiz;
}

}  // namespace quizzes
