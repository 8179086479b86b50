/*
 * Opens a quiz room in two steps: on_create puts up the close button and starts countdown 0, whose
 * end brings in the question and, for colours, the answer cards.
 */
#include "kit/room_layout.h"
#include "quizzes/picture/quiz_objects.h"
#include "runtime/world.h"

namespace quizzes {

void QuizController::on_create() {
    game().randomize();
    set_countdown(0, lay_out_delay);
    game().create(member_.close, kit::close_x, kit::close_y, 0);
}

void QuizController::on_countdown(int index) {
    if (index != 0) return;
    // For the number quiz, 294 plus at most 98 ends at place 392, the question for 99.
    const int place = member_.pool_first + game().random().range(0, member_.pool_count - 1);
    game().create_at_place(place, question_x, question_y, 0);
}

void ColourQuizController::on_create() {
    set_countdown(0, lay_out_delay);
    game().create(colour_close, kit::close_x, kit::close_y, 0);
}

void ColourQuizController::on_countdown(int index) {
    if (index != 0) return;
    for (const ColourRoom& room : colour_rooms()) {
        if (room.room != game().room_name()) continue;
        // The prompt has an empty right_card, so its own lay_out returns early and the answers
        // must come from here.
        game().create(room.asked->prompt, question_x, question_y, 0);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            game().create(room.answers[s], slot_x(slots[s]), slot_y, 0);
        }
    }
}

}  // namespace quizzes
