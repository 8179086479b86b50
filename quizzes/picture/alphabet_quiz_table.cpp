#include <cctype>
#include <string_view>

#include "quizzes/picture/quiz_tables.h"
#include "rooms/room_layout.h"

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

// The letters a to z, each shown as its capital and its small letter in the letter's colour,
// as the phonics cards show them; the right card of a is spelled with its capital.
const Quiz& alphabet_quiz() {
    static const Quiz quiz = [] {
        Quiz q{.room_prefix = "rm_quiz_alpha_",
               .two_digit_rooms = false,
               .controller = "obj_quiz_touch_alpha_CTRL",
               .close = "obj_alphabet_close",
               .wrong_first = 1447,
               .pool_first = 1473,
               .right_kind = CardKind::spin_right,
               .wrong_kind = CardKind::shake_wrong,
               .voice_delay = 25,
               .last_brings_close = false};
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::string letter(1, c);
            const std::string capital(1, static_cast<char>(std::toupper(c)));
            q.items.push_back({"obj_quiz_alpha_touch_" + letter,
                               "obj_quiz_alpha_main_" + (c == 'a' ? std::string("A") : letter),
                               slot_of(c), "obj_quiz_alpha_dump_" + letter, "snd_alpha_" + letter,
                               "spr_quiz_letter_" + letter,
                               "text:" + capital + letter + ":" + rooms::letter_colour(c - 'a')});
        }
        return q;
    }();
    return quiz;
}

}  // namespace quizzes
