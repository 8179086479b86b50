/*
 * Drives both scales through the phases y, n, x, n and round again, where n brings the two sides
 * back to rest and then enters the phase held in next_.
 */
#include "kit/wiggle.h"

namespace kit {

double Wiggle::toward(double scale, double rest) const {
    if (scale > rest) {
        // Lands on rest instead of passing it: from 1.004 toward 1 gives 1, not 0.994, so the ==
        // tests in step can succeed.
        return scale - speed > rest ? scale - speed : rest;
    }
    if (scale < rest) {
        return scale + speed < rest ? scale + speed : rest;
    }
    return scale;
}

bool Wiggle::step(rt::Instance& self, double rest) {
    // Leaves phase_ alone; after a last width peak it is n, so cycles set later start from rest
    // with the height.
    if (cycles_ <= 0) {
        self.xscale = toward(self.xscale, rest);
        self.yscale = toward(self.yscale, rest);
        return self.xscale == rest && self.yscale == rest;
    }
    switch (phase_) {
        case Phase::y:
            if (self.yscale + speed < rest + range) {
                self.yscale += speed;
                self.xscale -= speed;
            } else {
                self.yscale = rest + range;
                phase_ = Phase::n;
                next_ = Phase::x;
            }
            break;
        case Phase::n:
            self.xscale = toward(self.xscale, rest);
            self.yscale = toward(self.yscale, rest);
            if (self.xscale == rest && self.yscale == rest) {
                phase_ = next_;
            }
            break;
        case Phase::x:
            if (self.xscale + speed < rest + range) {
                self.xscale += speed;
                self.yscale -= speed;
            } else {
                self.xscale = rest + range;
                --cycles_;
                phase_ = Phase::n;
                next_ = Phase::y;
            }
            break;
    }
    return false;
}

}  // namespace kit
