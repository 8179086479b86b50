/*
 * Each step puts the box at its start x plus the shared scroll, then sizes it by its new distance
 * from the room's centre. A release is dropped when it ends a swipe, claims the shared `selected`
 * when the box is off centre, and opens the box's room when it is in the centre.
 */
#include "shell/menu_box.h"

#include <algorithm>
#include <cmath>

#include "kit/shared_names.h"
#include "runtime/geometry.h"
#include "runtime/world.h"
#include "shell/menu_globals.h"
#include "shell/menu_table.h"

namespace shell {

void MenuBox::on_create() {
    box = 0;
    scale = 1;
    downscale = 0;
}

void MenuBox::on_step() {
    const auto& g = *globals_;
    const double centre = game().room_width() / 2.0;
    picture = game().picture("spr_box_" + game().room_name());
    x = xstart + g.scroll;
    const double d = std::abs(x - centre);
    // 1.0 at the centre, 0.85 at 512 units away, 0.7 from 1024 units on.
    scale = 0.7 + (max_scaling - std::min(max_scaling, d * max_scaling / 1024));
    const rt::Pointer& p = game().pointer();
    if (p.held && rt::point_in_instance(*this, p.x, p.y)) {
        if (downscale < 0.3) {
            downscale += 0.1;
        }
    } else {
        downscale = 0;
    }
}

void MenuBox::on_release() {
    auto& g = *globals_;
    if (std::abs(game().pointer().x - g.mouse_start) > tap_space) {
        return;  // the release ends a swipe
    }
    const double cx = game().room_width() / 2.0;
    const double cy = game().room_height() / 2.0;
    if (rt::distance_to_point(*this, cx, cy) > tap_space) {
        // A tap does not replace a box that is already chosen.
        if (g.selected == 0) {
            g.selected = id();
        }
        return;
    }
    game().play(kit::snd_button, 0);
    game().goto_room(menu_target(game().room_name(), box));
}

void MenuBox::on_draw() {
    if (picture != nullptr) {
        const double s = scale - downscale;
        // Boxes count from 1, picture frames from 0.
        game().draw_picture(*picture, box - 1, x, y, s, s, 0, rt::white, 1.0);
    }
}

}  // namespace shell
