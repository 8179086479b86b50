#pragma once

#include <string>
#include <vector>

#include "quizzes/arithmetic/problem_table.h"
#include "runtime/assets.h"

namespace quizzes {

// One card type of the arithmetic problems: its name and the picture it shows. A card's
// value is its type: no instance holds a number.
struct MathsCard {
    std::string name;
    rt::Picture picture;
};

// The operand cards obj_pro_num_1 to obj_pro_num_10, the number n at index n - 1.
const std::vector<MathsCard>& operand_cards();
// The sign cards obj_plus, obj_minus, obj_cross and obj_devide, in the order of Sign.
const std::vector<MathsCard>& sign_cards();
// The right answer cards obj_answers_0 to obj_answers_10 and the wrong answer cards
// obj_answers_wrong_0 to obj_answers_wrong_10, the value v at index v. A right and a wrong
// card of one value show the same picture.
const std::vector<MathsCard>& right_answer_cards();
const std::vector<MathsCard>& wrong_answer_cards();

// The card types a row lays out.
const MathsCard& operand_card(int number);
const MathsCard& sign_card(Sign sign);
const MathsCard& answer_card(const Answer& answer);

// The backdrop of the rooms: a calm wash with a board behind the problem.
rt::Picture maths_backdrop();

}  // namespace quizzes
