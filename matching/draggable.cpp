#include "matching/draggable.h"

#include "runtime/world.h"

namespace matching {

// 1. Creation. A card remembers its scales; a shape starts growing in from nothing and
// says that it has come.
void DragPiece::on_create() {
    grab_ = false;
    if (rules().size == DragRules::Size::grows_while_held) {
        growth_.remember(*this);
    } else {
        scale_ = 0;
    }
    if (!rules().appear_sound.empty()) {
        game().play(rules().appear_sound, 0);
    }
}

// 2. Every frame. A shape grows in, held or not; then the piece stands on the pointer while
// held and at its start point otherwise, without an offset and without a glide.
void DragPiece::on_step() {
    if (rules().size == DragRules::Size::grows_in) {
        scale_ += (1 - scale_) * grow_in_speed;
        xscale = scale_;
        yscale = scale_;
    }
    if (grab_) {
        x = game().pointer().x;
        y = game().pointer().y;
    } else {
        x = xstart;
        y = ystart;
    }
}

// 3. Pressed on the piece: it is held, and a card grows by 0.3.
void DragPiece::on_press() {
    if (rules().size == DragRules::Size::grows_while_held) {
        growth_.grow(*this);
    }
    grab_ = true;
}

// 4 to 7. Every piece hears every release, held or not. It lets go (a card at its
// remembered size), tests itself where it was last drawn, and on a hit goes with every
// instance of its target; hit or miss, the piece that finds no target left brings the
// timer. A piece that missed is back at its start point in this frame's step.
void DragPiece::on_release_anywhere() {
    if (rules().size == DragRules::Size::grows_while_held) {
        growth_.rest(*this);
    }
    grab_ = false;
    if (rules().release_stops_sounds) {
        game().stop_all();
    }
    if (hits_target()) {
        destroy();
        game().destroy_all(member_.target);
    }
    if (!target_left()) {
        game().create(rules().timer, x, y, 0);
    }
}

bool DragPiece::hits_target() const {
    switch (rules().hit) {
        case DragRules::Hit::overlap:
            return game().place_meeting(*this, x, y, member_.target);
        case DragRules::Hit::origin_in_box:
            return game().point_on_type(x, y, member_.target, this);
    }
    return false;
}

bool DragPiece::target_left() const {
    for (const std::string& target : rules().targets) {
        if (game().exists(target, rt::Match::exact)) {
            return true;
        }
    }
    return false;
}

}  // namespace matching
