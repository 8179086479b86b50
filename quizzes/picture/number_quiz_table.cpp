#include <algorithm>
#include <array>

#include "kit/cards/number_words.h"
#include "kit/numbering.h"
#include "kit/room_layout.h"
#include "kit/shared_names.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

using kit::two_digits;

namespace {

// The slot of each number's right card: these on the left, these on the right, every
// other number in the middle.
constexpr std::array left_numbers{9,  11, 15, 16, 24, 30, 35, 39, 43, 45, 47, 51,
                                  56, 60, 61, 62, 75, 80, 83, 86, 91, 93, 96, 98};
constexpr std::array right_numbers{6,  8,  13, 14, 17, 20, 25, 27, 29, 32, 33, 37, 40, 42, 48,
                                   50, 54, 57, 59, 63, 66, 69, 71, 73, 76, 85, 88, 92, 95};

Slot slot_of(int n) {
    const auto has = [n](const auto& list) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    return has(left_numbers) ? Slot::left : has(right_numbers) ? Slot::right : Slot::middle;
}

}  // namespace

// The numbers 1 to 100, each in one of the six letter colours in turn, as the balloons and
// the number sequence colour them; 100 has no wrong card, so it is never a wrong answer.
const Quiz& number_quiz() {
    static const Quiz quiz = [] {
        Quiz q{.room_prefix = "rm_Quiz_",
               .two_digit_rooms = true,
               .controller = "obj_touch_names_CTRL",
               .close = kit::obj_Numbers_close,
               .wrong_first = 194,
               .pool_first = 294,
               .right_kind = CardKind::spin_right,
               .wrong_kind = CardKind::tilt_wrong,
               .voice_delay = 25,
               .last_brings_close = true};
        for (int n = 1; n <= 100; ++n) {
            q.items.push_back({"obj_touch_" + two_digits(n), "obj_quiz_main_" + two_digits(n),
                               slot_of(n), n < 100 ? wrong_card_stem + two_digits(n) : "",
                               kit::cards::number_sound(n), "spr_quiz_number_" + std::to_string(n),
                               kit::sized_text(kit::widest_number_to_100, std::to_string(n),
                                               kit::letter_colour(n))});
        }
        return q;
    }();
    return quiz;
}

}  // namespace quizzes
