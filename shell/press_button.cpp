#include "shell/press_button.h"

#include "runtime/game.h"

namespace shell {

void PressButton::on_create() {
    if (member_.depth) {
        depth = *member_.depth;
    }
    dx_ = xscale;
    dy_ = yscale;
}

void PressButton::on_press() {
    xscale += grow;
    yscale += grow;
}

void PressButton::on_leave() {
    xscale = dx_;
    yscale = dy_;
}

void PressButton::on_release() {
    xscale = dx_;
    yscale = dy_;
    set_countdown(0, delay);
}

void PressButton::on_countdown(int index) {
    if (index == 0) {
        run_action(game(), member_.action);
    }
}

}  // namespace shell
