#pragma once

#include "runtime/instance.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// The activity controller of a pattern puzzle room (obj_seq_ctrl_01, obj_alpha_seq_ctrl):
// it creates the close button and says the prompt, and 5 frames later lays out the room's
// row, slot by slot from the top left to the button on the right.
class PatternController final : public rt::Instance {
public:
    static constexpr int layout_delay = 5;

    explicit PatternController(const PatternVariant& variant) : variant_(variant) {}

    void on_create() override;
    void on_countdown(int index) override;

private:
    const PatternVariant& variant_;
};

}  // namespace tapgames
