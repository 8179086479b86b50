#pragma once

#include "runtime/instance.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// The question mark in the gap (obj_seq_questionmark, obj_alpha_seq_questionmark): when it
// is created it creates its variant's upper and then its lower bounce wall.
class QuestionMark final : public rt::Instance {
public:
    explicit QuestionMark(const PatternVariant& variant) : variant_(variant) {}

    void on_create() override;

private:
    const PatternVariant& variant_;
};

// A bounce wall (obj_wall, obj_seq_wall): an outline that the answer buttons bounce off. It
// never moves and is not drawn.
class BounceWall final : public rt::Instance {
public:
    void on_draw() override {}
};

}  // namespace tapgames
