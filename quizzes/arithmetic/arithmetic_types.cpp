#include <algorithm>

#include "kit/append.h"
#include "kit/picture_object.h"
#include "kit/pinned_places.h"
#include "kit/room_jump.h"
#include "quizzes/arithmetic/answer_card.h"
#include "quizzes/arithmetic/maths_cards.h"
#include "quizzes/arithmetic/maths_controller.h"
#include "quizzes/arithmetic/parts.h"
#include "quizzes/arithmetic/problem_table.h"
#include "runtime/family.h"

namespace quizzes {

namespace {

// The random room jump to any of the 82 problems, 70 frames after a right answer.
const std::vector<kit::RoomJumpMember>& next_room_timers() {
    static const std::vector<kit::RoomJumpMember> members{
        {next_room_timer, std::string(maths_prefix), 1, 82, 70}};
    return members;
}

// The close button and every card type that some row of the problem table lays out.
// The cards of the room's problem; none outside the chain.
std::vector<std::string> laid_out_types(std::string_view room) {
    std::vector<std::string> names;
    if (const ProblemRow* row = problem_of_room(room)) {
        names.push_back(operand_card(row->first).name);
        names.push_back(sign_card(row->sign).name);
        names.push_back(operand_card(row->second).name);
        for (const Answer& answer : row->answers) names.push_back(answer_card(answer).name);
    }
    return names;
}

// The operand and sign cards only show their pictures.
std::vector<rt::ObjectType> picture_cards(const std::vector<MathsCard>& cards) {
    std::vector<rt::ObjectType> types;
    for (const MathsCard& card : cards) {
        types.push_back(
            rt::plain_type<kit::PictureObject>(card.name, {.picture = card.picture.name}));
    }
    return types;
}

// The answer cards of one kind: one behaviour, a picture each.
template <class Behaviour>
std::vector<rt::ObjectType> answer_types(const std::vector<MathsCard>& cards,
                                         const rt::ObjectType& kind) {
    return rt::family_types<Behaviour>(cards, [&kind](const MathsCard& card) {
        rt::ObjectType type = kind;
        type.picture = card.picture.name;
        return type;
    });
}

}  // namespace

std::vector<rt::ObjectType> ArithmeticParts::types() {
    std::vector<rt::ObjectType> types{
        rt::plain_type<MathsController>(maths_controller_type,
                                        {.creates = {close_button}, .creates_in = laid_out_types}),
    };
    kit::append(types, picture_cards(operand_cards()));
    kit::append(types, picture_cards(sign_cards()));
    kit::append(types, answer_types<RightAnswerCard>(right_answer_cards(),
                                                     {.sounds = kit::sounds_at(praise_places),
                                                      .creates = {next_room_timer}}));
    kit::append(types, answer_types<WrongAnswerCard>(wrong_answer_cards(),
                                                     {.sounds = kit::sounds_at(try_again_places)}));
    for (const kit::RoomJumpMember& jump : next_room_timers()) {
        types.push_back(kit::room_jump_type(jump));
    }
    return types;
}

}  // namespace quizzes
