#pragma once

#include "runtime/instance.h"

namespace kit {

// The quarter-turn tilt of the quiz and arithmetic cards: a press on the card turns it by
// 90 degrees, a release on it turns it back by 90, and the pointer leaving it stands it
// upright. A card pressed and released on it stands upright again; a release on it without
// a press leaves it at -90 until the pointer leaves it.
namespace quarter_tilt {
inline void press(rt::Instance& card) {
    card.angle += 90;
}
inline void release(rt::Instance& card) {
    card.angle -= 90;
}
inline void leave(rt::Instance& card) {
    card.angle = 0;
}
}  // namespace quarter_tilt

}  // namespace kit
