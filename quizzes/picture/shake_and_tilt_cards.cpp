/*
 * Runs two wrong cards: one sounds and starts its shake on release, then advances it in on_step;
 * the other sounds on press and leaves its tilt to kit::quarter_tilt.
 */
#include "kit/quarter_tilt.h"
#include "quizzes/picture/quiz_cards.h"
#include "runtime/world.h"

namespace quizzes {

void ShakeWrongCard::on_step() {
    shake_.step(*this);
}

void ShakeWrongCard::on_release() {
    shake_.start();
    game().play(no_sound, 0);
}

void TiltWrongCard::on_press() {
    game().play(no_sound, 0);
    kit::quarter_tilt::press(*this);
}

void TiltWrongCard::on_release() {
    kit::quarter_tilt::release(*this);
}

void TiltWrongCard::on_leave() {
    kit::quarter_tilt::leave(*this);
}

}  // namespace quizzes
