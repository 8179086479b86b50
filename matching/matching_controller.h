#pragma once

#include "runtime/instance.h"

namespace matching {

// obj_matching_controll: builds a matching room. At once the close button and the three
// panels; 5 frames later the room's three cards and three slots from its row of the
// matching table (nothing in a room without a row).
class MatchingController final : public rt::Instance {
public:
    static constexpr int layout_delay = 5;

    void on_create() override;
    void on_countdown(int index) override;
};

}  // namespace matching
