#include "kit/shared_names.h"
#include "kit/things.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

// One row of the item table: the question object, the right card (whose name with the
// wrong card stem in place of the card stem is the wrong card's), and the thing both cards show and
// the voice says, so that a fruit looks the same in the quiz as on its learn card.
struct Row {
    const char* question;
    const char* right_card;
    const kit::things::Thing& thing;
};

}  // namespace

// The 33 fruits and vegetables in item order; each name keeps its own spelling.
const Quiz& fruit_vegetable_quiz() {
    static const Quiz quiz = [] {
        using namespace kit::things;
        const Row rows[] = {
            {"obj_touch_BANANA", "obj_quiz_banana", banana},
            {"obj_touch_beetroot", "obj_quiz_beetroot", beetroot},
            {"obj_touch_BLACKBERRY", "obj_quiz_blackberry", blackberry},
            {"obj_touch_BLUEBERRY", "obj_quiz_blueberry", blueberry},
            {"obj_touch_EGGPLANT", "obj_quiz_brinjal", eggplant},
            {"obj_touch_broccoli", "obj_quiz_broccoli", broccoli},
            {"obj_touch_cabbage", "obj_quiz_cabage", cabbage},
            {"obj_touch_carrot", "obj_quiz_carrot", carrot},
            {"obj_touch_cauliflower", "obj_quiz_cauliflower", cauliflower},
            {"obj_touch_corn", "obj_quiz_corn", corn},
            {"obj_touch_DRAGON_FRUIT", "obj_quiz_dragonfruit", dragon_fruit},
            {"obj_touch_FIGS", "obj_quiz_figs", figs},
            {"obj_touch_garlic", "obj_quiz_garlic", garlic},
            {"obj_touch_GOOSEBERRY", "obj_quiz_gooseberry", gooseberry},
            {"obj_touch_GRAPES", "obj_quiz_grapes", grapes},
            {"obj_touch_keera", "obj_quiz_keera", cucumber},
            {"obj_touch_KIWI", "obj_quiz_kiwi", kiwi},
            {"obj_touch_ladies_finger", "obj_quiz_ladies_finger", lady_finger},
            {"obj_touch_lemon", "obj_quiz_lemon", lemon},
            {"obj_touch_MANGO", "obj_quiz_mango", mango},
            {"obj_touch_mashroom", "obj_quiz_mushrooms", mushroom},
            {"obj_touch_NECTORINE", "obj_quiz_nectarine", nectarine},
            {"obj_touch_onion", "obj_quiz_onion", onion},
            {"obj_touch_ORANGE", "obj_quiz_orange", orange_fruit},
            {"obj_touch_PEAR", "obj_quiz_pear", pear},
            {"obj_touch_bell_pepper", "obj_quiz_bell_pepper", capsicum},
            {"obj_touch_PINEAPPLE", "obj_quiz_pineapple", pineapple},
            {"obj_touch_PLUM", "obj_quiz_plum", plum},
            {"obj_touch_potato", "obj_quiz_potato", potato},
            {"obj_touch_pumpkin", "obj_quiz_pumpkin", pumpkin},
            {"obj_touch_radish", "obj_quiz_radish", radish},
            {"obj_touch_RASPBERRY", "obj_quiz_raspberry", raspberry},
            {"obj_touch_tomato", "obj_quiz_tamato", tomato},
        };
        Quiz q{.room_prefix = "rm_FV_quiz_",
               .two_digit_rooms = true,
               .controller = "obj_FV_quiz_CTRL",
               .close = kit::obj_FV_close,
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
                               row.thing.sound, "spr_quiz_" + item, row.thing.art});
            ++k;
        }
        return q;
    }();
    return quiz;
}

}  // namespace quizzes
