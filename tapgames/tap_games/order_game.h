#pragma once

#include "kit/shake.h"
#include "runtime/instance.h"
#include "tapgames/tap_games/order_table.h"

namespace tapgames {

// obj_order_balloon_ctrl: gives its room the close button and the prompt.
class OrderController final : public rt::Instance {
public:
    void on_create() override;
};

// The active number of N: a release on it turns every waiting tile of N + 1 into the next
// active number, sends it up 5 units a frame and says N. It goes once it has left the
// room; a decade number leaves the next-room timer where it went.
class ActiveNumber final : public rt::Instance {
public:
    explicit ActiveNumber(const ActiveNumberMember& member) : member_(member) {}

    void on_release() override;
    void on_outside_room() override;
    void on_destroy() override;

private:
    const ActiveNumberMember& member_;
};

// The waiting tile of N: it shakes when tapped, since it is not its turn yet, and becomes
// the active number of N, where it stands, when it is destroyed.
class WaitingTile final : public rt::Instance {
public:
    explicit WaitingTile(const WaitingTileMember& member) : member_(member) {}

    void on_step() override;
    void on_release() override;
    void on_destroy() override;

private:
    const WaitingTileMember& member_;
    kit::Shake shake_{tile_shake};
};

// obj_order_next_room: 30 frames after its creation, the next room of the chain, and from
// the last room back to the first.
class OrderNextRoom final : public rt::Instance {
public:
    void on_create() override;
    void on_countdown(int index) override;
};

}  // namespace tapgames
