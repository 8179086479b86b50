/*
 * A release sets wiggle_, on_step advances the shape until it settles, and act then runs the
 * action at once or, for end_app, through countdown 0.
 */
#include "shell/wiggle_button.h"

#include "runtime/world.h"

namespace shell {

void WiggleButton::on_create() {
    wiggle_ = false;
}

void WiggleButton::on_release() {
    wiggle_ = true;
    game().play(member_.sound, 0);
}

void WiggleButton::on_step() {
    if (wiggle_ && shape_.step(*this, 1.0)) {
        // Cleared first, or later steps would act again.
        wiggle_ = false;
        act();
    }
}

void WiggleButton::act() {
    if (member_.action.kind == ButtonAction::Kind::end_app) {
        set_countdown(0, end_delay);
    } else {
        run_action(rooms(), services(), member_.action);
    }
}

void WiggleButton::on_countdown(int index) {
    if (index == 0) {
        run_action(rooms(), services(), member_.action);
    }
}

}  // namespace shell
