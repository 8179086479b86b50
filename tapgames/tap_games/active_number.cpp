#include "runtime/world.h"
#include "tapgames/tap_games/order_game.h"

namespace tapgames {

// The tiles of N + 1 alone, by their exact type: each becomes its active number before the
// rise begins. A second tap finds none left and only says the number again.
void ActiveNumber::on_release() {
    if (!member_.decade()) {
        game().destroy_all(member_.next_tile, rt::Match::exact);
    }
    vspeed = rising_speed;
    game().play(member_.sound, 1);
}

void ActiveNumber::on_outside_room() {
    destroy();
}

// Only a destruction by leaving the room gets here: the room's end removes it without it.
void ActiveNumber::on_destroy() {
    if (member_.decade()) {
        game().create(order_next_room_type, x, y, 0);
    }
}

}  // namespace tapgames
