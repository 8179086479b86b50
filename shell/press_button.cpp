#include "shell/press_button.h"

#include "runtime/game.h"

namespace shell {

void PressButton::on_create() {
    growth_.remember(*this);
}

void PressButton::on_press() {
    growth_.grow(*this);
}

void PressButton::on_leave() {
    growth_.rest(*this);
}

void PressButton::on_release() {
    growth_.rest(*this);
    set_countdown(0, delay);
}

void PressButton::on_countdown(int index) {
    if (index == 0) {
        run_action(rooms(), services(), member_.action);
    }
}

}  // namespace shell
