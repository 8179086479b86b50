#include "runtime/world.h"
#include "tapgames/tap_games/balloon_game.h"

namespace tapgames {

void NumberBalloon::on_create() {
    vspeed = balloon_speed;
}

// It collides with the exit strip alone.
void NumberBalloon::on_collision(rt::Instance&) {
    destroy();
}

// The pop goes on after the balloon is gone: its number first, then the burst.
void NumberBalloon::on_release() {
    destroy();
    game().play(member_.sound, 1);
    game().play(balloon_pop, 1);
}

}  // namespace tapgames
