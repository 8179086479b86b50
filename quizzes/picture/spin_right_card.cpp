#include <cmath>
#include <numbers>

#include "kit/room_jump.h"
#include "quizzes/picture/quiz_cards.h"
#include "runtime/world.h"

namespace quizzes {

void lead_on(rt::Instance& card, const QuizCard& member) {
    if (member.leads_to.empty()) {
        card.game().goto_next_room();
    } else {
        card.game().goto_room(member.leads_to);
    }
}

void SpinRightCard::on_create() {
    angle = 0;
    game().randomize();
}

// The press comes before the step of its frame, so the first step falls in the same frame.
void SpinRightCard::on_press() {
    set_countdown(0, right_wait);
    point_dir_ = angle + half_turn;
    is_rotating_ = true;
    kit::play_from_places(audio(), services(), spin_praise, 1);
}

void SpinRightCard::on_step() {
    if (is_rotating_) {
        angle += rspeed * std::sin((point_dir_ - angle) * std::numbers::pi / 180);
    }
}

void SpinRightCard::on_countdown(int index) {
    if (index == 0) lead_on(*this, card_);
}

}  // namespace quizzes
