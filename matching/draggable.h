#pragma once

#include "kit/press_growth.h"
#include "matching/drag_rules.h"
#include "runtime/instance.h"

namespace matching {

// A drag piece: held from a press on it until the next release anywhere, its origin on the
// pointer while held, at its start point otherwise. Every release tests every piece of the
// room against its own target; a hit takes the piece and its target away, and the piece
// that finds no target of its activity left creates the activity's next-room timer. The
// number cards and the shapes differ only as their rules say.
class DragPiece final : public rt::Instance {
public:
    // A shape covers this share of the way left to its full size each frame.
    static constexpr double grow_in_speed = 0.05;

    explicit DragPiece(const DragMember& member) : member_(member) {}

    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_release_anywhere() override;

private:
    const DragRules& rules() const { return *member_.rules; }
    bool hits_target() const;
    bool target_left() const;

    const DragMember& member_;
    bool grab_ = false;
    kit::PressGrowth growth_;  // the remembered scales of a card
    double scale_ = 0;         // a shape's grow-in scale
};

}  // namespace matching
