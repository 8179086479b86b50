#include "quizzes/arithmetic/maths_controller.h"

#include <array>

#include "quizzes/arithmetic/maths_cards.h"
#include "quizzes/arithmetic/problem_table.h"
#include "runtime/world.h"

namespace quizzes {

namespace {

// The close button stands in the top left corner, clear of the answer column.
constexpr double close_x = 61;
constexpr double close_y = 64;

// The problem in a row across the room, the answers in a column at its right edge.
constexpr double row_y = 446;
constexpr double first_x = 542;
constexpr double sign_x = 816;
constexpr double second_x = 1076;
constexpr double column_x = 1696;
constexpr std::array<double, 3> slot_y{249, 567, 885};

}  // namespace

void MathsController::on_create() {
    set_countdown(0, layout_delay);
    game().create(close_button, close_x, close_y, 0);
}

void MathsController::on_countdown(int index) {
    if (index == 0) lay_out();
}

// The operands and the sign, then the answers from top to bottom; a room without a row
// keeps only its close button.
void MathsController::lay_out() {
    const ProblemRow* row = problem_of_room(game().room_name());
    if (row == nullptr) return;
    game().create(operand_card(row->first).name, first_x, row_y, 0);
    game().create(sign_card(row->sign).name, sign_x, row_y, 0);
    game().create(operand_card(row->second).name, second_x, row_y, 0);
    for (std::size_t slot = 0; slot < row->answers.size(); ++slot) {
        game().create(answer_card(row->answers[slot]).name, column_x, slot_y[slot], 0);
    }
}

}  // namespace quizzes
