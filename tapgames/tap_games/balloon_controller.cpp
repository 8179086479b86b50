#include "kit/room_layout.h"
#include "runtime/world.h"
#include "tapgames/tap_games/balloon_game.h"

namespace tapgames {

void BalloonController::on_create() {
    game().randomize();
    set_countdown(0, first_balloon_frames);
    game().create(kit::obj_Numbers_close, kit::close_x, kit::close_y, 0);
    game().play(balloon_prompt, 1);
}

// Lane and number are drawn independently; one balloon comes whatever is in the sky.
void BalloonController::on_countdown(int index) {
    if (index != 0) return;
    rt::Random& random = game().random();
    const int lane = random.pick(balloon_lanes);
    const int place = random.range(
        first_balloon_place, first_balloon_place + static_cast<int>(balloon_members().size()) - 1);
    game().create_at_place(place, lane, balloon_start_y, 0);
    set_countdown(0, random.range(fewest_frames_between, most_frames_between));
}

}  // namespace tapgames
