#include "shell/wiggle_button.h"

#include "runtime/game.h"

namespace shell {

void WiggleButton::on_create() {
    if (member_.depth) {
        depth = *member_.depth;
    }
    wiggles_ = 1;
    spd_ = 0.01;
    range_ = 0.05;
    dir_ = Phase::y;
    wiggle_ = false;
}

void WiggleButton::on_release() {
    wiggle_ = true;
    game().play(member_.sound, 0);
}

void WiggleButton::on_step() {
    if (wiggle_) {
        wiggle_step();
    }
}

double WiggleButton::toward_rest(double scale) const {
    if (scale > 1) {
        return scale - spd_ > 1 ? scale - spd_ : 1.0;
    }
    if (scale < 1) {
        return scale + spd_ < 1 ? scale + spd_ : 1.0;
    }
    return scale;
}

void WiggleButton::wiggle_step() {
    if (wiggles_ > 0) {
        switch (dir_) {
        case Phase::y:
            if (yscale + spd_ < 1 + range_) {
                yscale += spd_;
                xscale -= spd_;
            } else {
                // The stretched side snaps to its peak; the other side holds still this frame.
                yscale = 1 + range_;
                dir_ = Phase::n;
                dir_next_ = Phase::x;
            }
            break;
        case Phase::n:
            xscale = toward_rest(xscale);
            yscale = toward_rest(yscale);
            if (xscale == 1 && yscale == 1) {
                dir_ = dir_next_;
            }
            break;
        case Phase::x:
            if (xscale + spd_ < 1 + range_) {
                xscale += spd_;
                yscale -= spd_;
            } else {
                xscale = 1 + range_;
                --wiggles_;
                dir_ = Phase::n;
                dir_next_ = Phase::y;
            }
            break;
        }
        return;
    }
    xscale = toward_rest(xscale);
    yscale = toward_rest(yscale);
    if (xscale == 1 && yscale == 1) {
        wiggle_ = false;
        act();
    }
}

void WiggleButton::act() {
    if (member_.action.kind == ButtonAction::Kind::end_app) {
        set_countdown(0, end_delay);
    } else {
        run_action(game(), member_.action);
    }
}

void WiggleButton::on_countdown(int index) {
    if (index == 0 && member_.action.kind == ButtonAction::Kind::end_app) {
        game().end_app();
    }
}

}  // namespace shell
