#include "kit/shared_names.h"
#include "runtime/world.h"
#include "tapgames/tap_games/find_colour.h"

namespace tapgames {

void WrongPick::on_step() {
    shake_.step(*this);
}

// A new release restarts the shake and says no again over the earlier one.
void WrongPick::on_release() {
    shake_.start();
    game().play(kit::snd_no, 0);
}

}  // namespace tapgames
