#include "runtime/world.h"
#include "tapgames/tap_games/order_game.h"

namespace tapgames {

void WaitingTile::on_step() {
    shake_.step(*this);
}

void WaitingTile::on_release() {
    shake_.start();
}

// The active number comes where the tile stands now, mid-shake or not.
void WaitingTile::on_destroy() {
    game().create(member_.active, x, y, 0);
}

}  // namespace tapgames
