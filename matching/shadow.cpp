/*
 * Replaces a destroyed shadow with its successors and times the change of room.
 */
#include "matching/shadow.h"

#include "runtime/world.h"

namespace matching {

void Shadow::on_destroy() {
    game().create(member_.placed, x, y, 0);
    // In the first chain, the arrow's shadow brings the cross, while the crescent's has an empty
    // next and brings nothing.
    if (!member_.next.empty()) {
        game().create(member_.next, next_piece_x, next_piece_y, 0);
    }
}

void ShadowTimer::on_create() {
    game().play(cheer_sound, 0);
    set_countdown(0, delay);
}

void ShadowTimer::on_countdown(int index) {
    if (index != 0) {
        return;
    }
    if (game().room_name() == last_room) {
        game().goto_room(first_room);
    } else {
        game().goto_next_room();
    }
}

}  // namespace matching
