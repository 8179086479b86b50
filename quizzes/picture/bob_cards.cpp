#include "kit/bob.h"
#include "kit/room_jump.h"
#include "quizzes/picture/quiz_cards.h"
#include "runtime/world.h"

namespace quizzes {

// A card created mid-frame stands at the bob's phase at once, as it will after its step.
void BobbingCard::created() {
    on_step();
}

void BobbingCard::on_step() {
    y = kit::bob_y(ystart, game().micros());
}

void BobRightCard::pressed() {
    game().stop_all();
}

void BobRightCard::released() {
    kit::play_from_places(audio(), services(), bob_praise, 1);
    set_countdown(0, right_wait);
}

void BobRightCard::on_countdown(int index) {
    if (index == 0) lead_on(*this, card_);
}

void BobWrongCard::released() {
    game().stop_all();
    set_countdown(0, try_again_delay);
}

void BobWrongCard::on_countdown(int index) {
    if (index == 0) kit::play_from_places(audio(), services(), bob_try_again, 1);
}

}  // namespace quizzes
