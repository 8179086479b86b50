#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/wiggle.h"
#include "runtime/instance.h"
#include "shell/button_action.h"

namespace shell {

struct WiggleMember {
    std::string name;
    std::string picture;
    std::optional<double> depth;  // taken at creation when given
    std::string sound;
    ButtonAction action;
};

// The menu buttons, the colouring pages' page buttons and the tracing rooms' back buttons.
const std::vector<WiggleMember>& wiggle_members();

// A wiggle button clicks when released, squashes and stretches once and acts when the
// wiggle has settled, on the 20th frame counting the release. Once used, a release plays
// the sound and acts in that same frame.
class WiggleButton final : public rt::Instance {
public:
    static constexpr int end_delay = 50;  // close-the-app: frames from settling to the end

    explicit WiggleButton(const WiggleMember& member) : member_(member) {}

    void on_create() override;
    void on_release() override;
    void on_step() override;
    void on_countdown(int index) override;

private:
    void act();

    const WiggleMember& member_;
    bool wiggle_ = false;
    // One cycle, once: a used button comes back to rest and acts at once.
    kit::Wiggle shape_{1};
};

}  // namespace shell
