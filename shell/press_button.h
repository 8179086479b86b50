#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/press_growth.h"
#include "shell/button_action.h"

namespace shell {

struct PressMember {
    std::string name;
    std::string picture;
    std::optional<double> depth;  // taken at creation when given
    ButtonAction action;
};

// The close, next and previous buttons.
const std::vector<PressMember>& press_members();

// A press button grows while pressed and acts 4 frames after a release on it, wherever
// the press began; a further release restarts the 4 frames. It plays no sound.
class PressButton final : public kit::GrowsWhilePressed {
public:
    static constexpr int delay = 4;

    explicit PressButton(const PressMember& member) : member_(member) {}

    void on_countdown(int index) override;

private:
    void released() override;

    const PressMember& member_;
};

}  // namespace shell
