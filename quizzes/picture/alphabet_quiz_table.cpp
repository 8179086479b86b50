#include <string_view>

#include "kit/cards/card_sets.h"
#include "kit/shared_names.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

// The slot of each letter's right card, a to z: middle, left and right in turn up to r,
// then s, t and u right, v middle, w and x left, y right, z middle.
constexpr std::string_view letter_slots = "MLRMLRMLRMLRMLRMLRRRRMLLRM";

Slot slot_of(char letter) {
    const char s = letter_slots[static_cast<std::size_t>(letter - 'a')];
    return s == 'L' ? Slot::left : s == 'R' ? Slot::right : Slot::middle;
}

}  // namespace

// The letters a to z, each shown as its phonics card shows it (its capital and its small
// letter in the letter's colour), so that a letter looks alike everywhere; the right card
// of a is spelled with its capital.
const Quiz& alphabet_quiz() {
    static const Quiz quiz = [] {
        Quiz q{.room_prefix = "rm_quiz_alpha_",
               .two_digit_rooms = false,
               .controller = "obj_quiz_touch_alpha_CTRL",
               .close = kit::obj_alphabet_close,
               .wrong_first = 1447,
               .pool_first = 1473,
               .right_kind = CardKind::spin_right,
               .wrong_kind = CardKind::shake_wrong,
               .voice_delay = 25,
               .last_brings_close = false};
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::string letter(1, c);
            q.items.push_back(
                {"obj_quiz_alpha_touch_" + letter,
                 "obj_quiz_alpha_main_" + (c == 'a' ? std::string("A") : letter), slot_of(c),
                 "obj_quiz_alpha_dump_" + letter, kit::cards::letter_sound(c),
                 "spr_quiz_letter_" + letter,
                 kit::cards::phonics_letter_cards()[static_cast<std::size_t>(c - 'a')].art});
        }
        return q;
    }();
    return quiz;
}

}  // namespace quizzes
