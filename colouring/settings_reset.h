#pragma once

#include "colouring/brush_settings.h"
#include "runtime/game.h"
#include "runtime/instance.h"

namespace colouring {

// obj_settings: unsets the kept brush settings when it is made, so that the next pad
// starts with the default brush. The main menu holds one, so every visit to the colouring
// pages from the menu starts afresh.
class SettingsReset final : public rt::Instance {
public:
    void on_create() override {
        BrushSettings& s = game().state<BrushSettings>();
        s.s_brushsize.reset();
        s.s_brushcolor.reset();
        s.s_erase.reset();
    }
};

}  // namespace colouring
