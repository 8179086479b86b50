#pragma once

#include "runtime/instance.h"

namespace shell {

// obj_save: the scroll memory, one long-lived instance for the whole run. It gives each
// room back the carousel offset it was left with.
class ScrollMemory final : public rt::Instance {
public:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
};

}  // namespace shell
