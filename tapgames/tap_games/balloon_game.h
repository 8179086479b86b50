#pragma once

#include "runtime/instance.h"
#include "tapgames/tap_games/balloon_table.h"

namespace tapgames {

// obj_balloon_controll: creates the close button, says the prompt and sends up one
// balloon after 30 frames, then one every 30 to 70 frames, in a random lane with a random
// number, for as long as the room lasts.
class BalloonController final : public rt::Instance {
public:
    void on_create() override;
    void on_countdown(int index) override;
};

// A number balloon: rises 7 units a frame; a release on it pops it, saying its number with
// the pop; the exit strip removes it without a sound.
class NumberBalloon final : public rt::Instance {
public:
    explicit NumberBalloon(const BalloonMember& member) : member_(member) {}

    void on_create() override;
    void on_collision(rt::Instance& other) override;
    void on_release() override;

private:
    const BalloonMember& member_;
};

}  // namespace tapgames
