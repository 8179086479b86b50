#pragma once

#include <memory>

#include "colouring/brush_settings.h"
#include "runtime/instance.h"

namespace colouring {

// obj_settings: unsets the kept brush settings when it is made, so that the next pad
// starts with the default brush. The main menu holds one, so every visit to the colouring
// pages from the menu starts afresh.
class SettingsReset final : public rt::Instance {
public:
    explicit SettingsReset(std::shared_ptr<BrushSettings> brush) : brush_(std::move(brush)) {}

    void on_create() override {
        BrushSettings& s = *brush_;
        s.s_brushsize.reset();
        s.s_brushcolor.reset();
        s.s_erase.reset();
    }

private:
    std::shared_ptr<BrushSettings> brush_;
};

}  // namespace colouring
