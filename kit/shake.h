#pragma once

#include "runtime/instance.h"

namespace kit {

// The wrong-pick shake: a release on the item starts it again from offset 0; each update
// moves the offset by 1 down to minus the amplitude, up to plus the amplitude, and down to
// 0, where it stops, each turn-about taking an update of its own. Two updates run every
// frame, after which the item stands at its start x plus the offset: amplitude 5 gives
// -2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0 over 11 frames.
class Shake {
public:
    explicit Shake(int amplitude) : amplitude_(amplitude) {}

    void start() {
        offset_ = 0;
        phase_ = Phase::down;
    }
    bool shaking() const { return phase_ != Phase::still; }
    // One frame: two updates, then the item's x.
    void step(rt::Instance& item) {
        if (!shaking()) return;
        update();
        update();
        item.x = item.xstart + offset_;
    }

private:
    enum class Phase { still, down, up, back };

    void update() {
        switch (phase_) {
            case Phase::down:
                if (offset_ > -amplitude_) {
                    --offset_;
                } else {
                    phase_ = Phase::up;
                }
                break;
            case Phase::up:
                if (offset_ < amplitude_) {
                    ++offset_;
                } else {
                    phase_ = Phase::back;
                }
                break;
            case Phase::back:
                if (offset_ > 0) --offset_;
                if (offset_ == 0) phase_ = Phase::still;
                break;
            case Phase::still:
                break;
        }
    }

    int amplitude_;
    int offset_ = 0;
    Phase phase_ = Phase::still;
};

}  // namespace kit
