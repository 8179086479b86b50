#include "quizzes/arithmetic/answer_card.h"

#include "kit/quarter_tilt.h"
#include "kit/room_jump.h"
#include "runtime/world.h"

namespace quizzes {

void AnswerCard::on_create() {
    angle = 0;
    game().randomize();
}

void AnswerCard::on_press() {
    kit::quarter_tilt::press(*this);
}

void AnswerCard::on_leave() {
    kit::quarter_tilt::leave(*this);
}

// The card goes first, so it vanishes in this frame; the handler carries on after it.
void RightAnswerCard::on_release() {
    destroy();
    game().create(next_room_timer, timer_x, timer_y, 0);
    kit::play_from_places(audio(), services(), praise_places, answer_priority);
}

void WrongAnswerCard::on_release() {
    kit::quarter_tilt::release(*this);
    kit::play_from_places(audio(), services(), try_again_places, answer_priority);
}

}  // namespace quizzes
