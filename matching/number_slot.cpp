/*
 * Destroying a slot creates its filled type in place, which plays one sound immediately and
 * another through countdown 0.
 */
#include "matching/number_slot.h"

#include "runtime/world.h"

namespace matching {

void NumberSlot::on_destroy() {
    game().create(member_.filled, x, y, filled_depth);
}

void FilledSlot::on_create() {
    game().play(drop_sound, 0);
    set_countdown(0, voice_delay);
}

void FilledSlot::on_countdown(int index) {
    if (index == 0) {
        game().play(member_.voice, 0);
    }
}

}  // namespace matching
