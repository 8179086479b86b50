/*
 * A release only starts countdown 0; the member's action runs when it ends.
 */
#include "shell/press_button.h"

#include "runtime/world.h"

namespace shell {

void PressButton::released() {
    set_countdown(0, delay);
}

void PressButton::on_countdown(int index) {
    if (index == 0) {
        run_action(rooms(), services(), member_.action);
    }
}

}  // namespace shell
