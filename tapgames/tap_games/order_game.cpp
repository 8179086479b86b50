/*
 * Opens a tap-in-order room with its close button and prompt, and moves on to the next room 30
 * frames after a decade number has left its timer.
 */
#include "tapgames/tap_games/order_game.h"

#include "kit/room_layout.h"
#include "runtime/world.h"

namespace tapgames {

void OrderController::on_create() {
    game().create(kit::obj_Numbers_close, kit::close_x, kit::close_y, 0);
    game().play(order_prompt, 1);
}

void OrderNextRoom::on_create() {
    set_countdown(0, next_room_frames);
}

void OrderNextRoom::on_countdown(int index) {
    if (index != 0) return;
    // TapGameParts::rooms() lists the find-the-colour rooms right after rmorder10, so the last
    // room is caught by name before the plain step onward.
    if (game().room_name() == last_order_room) {
        game().goto_room(first_order_room);
    } else {
        game().goto_next_room();
    }
}

}  // namespace tapgames
