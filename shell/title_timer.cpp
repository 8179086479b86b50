/*
 * Countdown 0, which on_create sets to 150 frames, ends the title screen.
 */
#include "shell/title_timer.h"

#include "runtime/world.h"
#include "shell/shell_names.h"

namespace shell {

void TitleTimer::on_countdown(int index) {
    if (index == 0) {
        game().goto_next_room();
        game().play(snd_hi_kids, 0);
    }
}

}  // namespace shell
