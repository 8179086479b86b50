#pragma once

#include "kit/shared_names.h"
#include "runtime/instance.h"

namespace quizzes {

// The activity's close button, which the controller creates.
inline constexpr const char* close_button = kit::obj_Numbers_close;

// obj_controler: stands in every room of the chain; creates the close button in the top
// left corner and, 5 frames later, lays out the room's problem.
class MathsController final : public rt::Instance {
public:
    static constexpr int layout_delay = 5;

    void on_create() override;
    void on_countdown(int index) override;

private:
    void lay_out();
};

}  // namespace quizzes
