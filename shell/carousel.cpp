/*
 * Lays out a menu room's boxes and moves the row through the shared scroll offset. Each step
 * handles the drag first; with no finger down it then glides a box towards the centre. The shared
 * selected value is an instance id, 0 for none, and overrides the choice of box to glide to.
 */
#include "shell/carousel.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "shell/menu_box.h"
#include "shell/menu_globals.h"
#include "shell/menu_table.h"
#include "shell/shell_names.h"

namespace shell {

void Carousel::on_create() {
    auto& g = *globals_;
    g.scroll = 0;
    g.mouse_start = 0;
    scroll_start_ = 0;
    mouse_set_ = false;
    spr_width_ = 512;
    boxes_ = menu_boxes(game().room_name());
    const double w = game().room_width();
    const double h = game().room_height();
    for (int f = 1; f <= boxes_; ++f) {
        auto* box = static_cast<MenuBox*>(
            game().create(obj_boxes, w / 2 + (f - 1) * 2 * spr_width_, h / 2, 0));
        box->box = f;
    }
    g.selected = 0;
}

void Carousel::on_step() {
    auto& g = *globals_;
    drag();
    if (game().pointer().held) {
        // A finger resting anywhere stops the row where it is.
        g.selected = 0;
    } else {
        glide();
    }
    if (g.selected != 0) {
        const rt::Instance* selected = game().find(g.selected);
        if (selected == nullptr || selected->x == game().room_width() / 2.0) {
            g.selected = 0;
        }
    }
}

void Carousel::drag() {
    auto& g = *globals_;
    const rt::Pointer& p = game().pointer();
    if (!p.held) {
        mouse_set_ = false;
        return;
    }
    const double w = game().room_width();
    const double h = game().room_height();
    const bool in_band = p.x >= 0 && p.x <= w && p.y >= band_margin && p.y <= h - band_margin;
    if (!in_band) {
        return;
    }
    // The anchor is taken on the first held frame inside the band, not at the press, so a finger
    // sliding in from the margin causes no jump.
    if (!mouse_set_) {
        g.mouse_start = p.x;
        scroll_start_ = g.scroll;
        mouse_set_ = true;
    }
    // With three boxes the scroll stays within -2048 to 0; from -1024, a finger going from 800 to
    // 600 gives -1224.
    g.scroll = std::clamp(scroll_start_ + (p.x - g.mouse_start), -box_spacing * (boxes_ - 1), 0.0);
}

rt::Instance* Carousel::glide_target() const {
    const auto& g = *globals_;
    if (g.selected != 0) {
        if (rt::Instance* selected = game().find(g.selected)) {
            return selected;
        }
    }
    const double w = game().room_width();
    const double h = game().room_height();
    const double px = game().pointer().x;
    const double travel = std::abs(px - g.mouse_start);
    double towards = w / 2;
    if (travel >= swipe_travel) {
        // The finger moved left: the box nearest the three-quarter point comes in.
        towards = g.mouse_start > px ? 3 * w / 4 : w / 4;
    }
    return game().nearest(obj_boxes, towards, h / 2);
}

void Carousel::glide() {
    const rt::Instance* target = glide_target();
    if (target == nullptr) {
        return;
    }
    // A gap of -100 adds -38, a gap of -24 adds just -24: the last step is never too long, which
    // the exact centre test in on_step() needs.
    const double gap = game().room_width() / 2.0 - target->x;
    if (gap != 0) {
        globals_->scroll += std::copysign(std::min(glide_speed, std::abs(gap)), gap);
    }
}

}  // namespace shell
