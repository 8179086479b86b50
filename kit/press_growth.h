#pragma once

#include "runtime/instance.h"

namespace shell {

// Grow-while-pressed, as the press buttons, the growing cards and the quiz cards do it: an
// item remembers its scales when it is created (its rest scales), grows by 0.3 in both at
// each press on it, and takes its rest scales back when the pointer leaves it or is
// released on it.
class PressGrowth {
public:
    static constexpr double grow_by = 0.3;

    void remember(const rt::Instance& item) {
        rest_x_ = item.xscale;
        rest_y_ = item.yscale;
    }
    void grow(rt::Instance& item) const {
        item.xscale += grow_by;
        item.yscale += grow_by;
    }
    void rest(rt::Instance& item) const {
        item.xscale = rest_x_;
        item.yscale = rest_y_;
    }

private:
    double rest_x_ = 1;
    double rest_y_ = 1;
};

}  // namespace shell
