#pragma once

#include "runtime/instance.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// An answer button (obj_seq_btn_01 to _99, obj_seq_balloon_a to _z): it starts to rise 13
// frames after it is created, turns at every frame of contact with its variant's bounce
// walls, and answers a release on it by the row of the room.
class AnswerButton final : public rt::Instance {
public:
    static constexpr int float_delay = 13;
    static constexpr int answer_priority = 10;

    explicit AnswerButton(const AnswerButtonMember& member) : member_(member) {}

    void on_create() override;
    void on_countdown(int index) override;
    void on_collision(rt::Instance& wall) override;
    void on_release() override;

private:
    void fill_gap(const PatternRow& row);

    const AnswerButtonMember& member_;
};

}  // namespace tapgames
