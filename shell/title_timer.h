#pragma once

#include "runtime/instance.h"

namespace shell {

// obj_title_next_room: waits on the title screen, then moves on to the main menu and
// greets the child; the greeting carries on into the next room.
class TitleTimer final : public rt::Instance {
public:
    static constexpr int wait_frames = 150;

    void on_create() override { set_countdown(0, wait_frames); }
    void on_countdown(int index) override;
};

}  // namespace shell
