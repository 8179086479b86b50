#include <algorithm>

#include "kit/shared_names.h"
#include "runtime/world.h"
#include "tapgames/tap_games/find_colour.h"

namespace tapgames {

namespace {

// One scale lowered by a shrink, but never below the smallest size a fingertip finds nor
// above where it stood (a thing placed smaller than that does not shrink).
double shrunk(double scale, int picture_size) {
    const double floor = smallest_size / picture_size;
    return std::max(scale - shrink_by, std::min(scale, floor));
}

}  // namespace

void ColourTarget::on_release() {
    if (picture != nullptr) {
        xscale = shrunk(xscale, picture->width);
        yscale = shrunk(yscale, picture->height);
    }
    set_countdown(0, vanish_frames);
    game().play(kit::snd_button, 0);
}

// The count leaves out this instance, gone already: only the last of its type finds none.
void ColourTarget::on_countdown(int index) {
    if (index != 0) return;
    destroy();
    if (game().count(type_id(), rt::Match::exact) == 0) {
        game().create(find_colour_jump_type, x, y, 0);
    }
}

}  // namespace tapgames
