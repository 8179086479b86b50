#include "cards/crayon_trail.h"

#include <cmath>

#include "runtime/world.h"

namespace cards {

void CrayonTrail::on_step() {
    const rt::Pointer& pointer = game().pointer();
    if (!pointer.held) {
        stroking_ = false;
        return;
    }
    if (stroking_) {
        stroke_to(pointer.x, pointer.y);
    } else if (rt::point_in_box(paper(), pointer.x, pointer.y)) {
        add(pointer.x, pointer.y);
    }
    stroking_ = true;
    finger_ = {pointer.x, pointer.y};
}

// Where a dot can show: the room, grown by a dot's radius.
rt::Box CrayonTrail::paper() const {
    return rt::room_box(game().room_width(), game().room_height(), radius);
}

// Dots along the finger's way since the last frame, no farther apart than `spacing`, over
// the paper only: however far the finger jumps, a frame stamps at most the paper's diagonal.
void CrayonTrail::stroke_to(double x, double y) {
    const auto part = rt::clip_segment({finger_.x, finger_.y, x, y}, paper());
    if (!part) {
        return;
    }
    // Coming onto the paper from outside, the stroke starts at its edge with a dot.
    const bool entered = part->x1 != finger_.x || part->y1 != finger_.y;
    const double length = std::hypot(part->x2 - part->x1, part->y2 - part->y1);
    const int steps = static_cast<int>(std::ceil(length / spacing));
    if (entered) {
        add(part->x1, part->y1);
    }
    for (int i = 1; i <= steps; ++i) {
        add(part->x1 + (part->x2 - part->x1) * i / steps,
            part->y1 + (part->y2 - part->y1) * i / steps);
    }
}

void CrayonTrail::add(double x, double y) {
    if (dots_.size() >= max_dots) {
        // A long scribble lets its oldest part go; the surface is painted anew.
        dots_.erase(dots_.begin(), dots_.begin() + dropped_when_full);
        painted_ = 0;
        if (game().renderer().surface_exists(surface_)) {
            game().renderer().surface_clear(surface_);
        }
    }
    dots_.push_back({x, y});
}

void CrayonTrail::on_draw() {
    if (dots_.empty()) {
        return;
    }
    rt::Renderer& out = game().renderer();
    if (!out.surface_exists(surface_)) {
        surface_ = out.surface_create(game().room_width(), game().room_height());
        painted_ = 0;
        if (!out.surface_exists(surface_)) {
            return;  // none to be had now: the next frame tries again
        }
        out.surface_clear(surface_);
    }
    if (painted_ < dots_.size()) {
        out.surface_set_target(surface_);
        for (std::size_t i = painted_; i < dots_.size(); ++i) {
            out.fill_circle(dots_[i].x, dots_[i].y, radius, colour, 1);
        }
        out.surface_reset_target();
        painted_ = dots_.size();
    }
    out.draw_surface(surface_, 0, 0);
}

void CrayonTrail::on_room_end() {
    rt::Renderer& out = game().renderer();
    if (out.surface_exists(surface_)) {
        out.surface_free(surface_);
    }
    surface_ = 0;
    dots_.clear();
    painted_ = 0;
}

}  // namespace cards
