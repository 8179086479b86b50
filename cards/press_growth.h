#pragma once

#include "cards/talking_card.h"
#include "runtime/instance.h"

namespace cards {

// An item that grows by 0.3 while pressed, as a growing card does, and goes back to the
// scales it was created with when the pointer leaves it or is released over it.
class PressGrowth : public rt::Instance {
public:
    void on_create() override {
        dx_ = xscale;
        dy_ = yscale;
    }
    void on_press() override {
        xscale += TalkingCard::grow;
        yscale += TalkingCard::grow;
    }
    void on_leave() override { rest(); }

protected:
    void rest() {
        xscale = dx_;
        yscale = dy_;
    }

private:
    double dx_ = 1;  // rest scales
    double dy_ = 1;
};

}  // namespace cards
