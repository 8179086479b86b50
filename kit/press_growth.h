#pragma once

#include "runtime/instance.h"

namespace kit {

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

// An instance that grows while pressed, always: it remembers its rest scales before its own
// creation, grows before its own press and takes its rest scales back when the pointer leaves
// it and before its own release. What it does besides, it does in the three hooks.
class GrowsWhilePressed : public rt::Instance {
public:
    void on_create() final {
        growth_.remember(*this);
        created();
    }
    void on_press() final {
        growth_.grow(*this);
        pressed();
    }
    void on_leave() final { growth_.rest(*this); }
    void on_release() final {
        growth_.rest(*this);
        released();
    }

protected:
    virtual void created() {}
    virtual void pressed() {}
    virtual void released() {}

private:
    PressGrowth growth_;
};

}  // namespace kit
