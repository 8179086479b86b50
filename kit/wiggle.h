#pragma once

#include "runtime/instance.h"

namespace kit {

// A squash and stretch about a rest scale, one frame per step: the height stretches to
// rest + range while the width gives, both come back, then the width stretches while the
// height gives; a cycle ends when the width reaches its peak. In the frame in which the
// stretched side reaches its peak, the other side holds still. With no cycle left, both
// sides come back to rest at the same speed.
class Wiggle {
public:
    static constexpr double speed = 0.01;
    static constexpr double range = 0.05;

    explicit Wiggle(int cycles) : cycles_(cycles) {}

    // Gives the wiggle this many cycles again; it goes on from the phase it is in.
    void set_cycles(int cycles) { cycles_ = cycles; }
    // One frame on the instance's scales; true once no cycle is left and both sides rest.
    bool step(rt::Instance& self, double rest);

private:
    enum class Phase { y, n, x };
    double toward(double scale, double rest) const;

    int cycles_;
    Phase phase_ = Phase::y;
    Phase next_ = Phase::x;
};

}  // namespace kit
