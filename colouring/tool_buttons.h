#pragma once

#include <memory>

#include "colouring/brush_settings.h"
#include "colouring/tool_table.h"
#include "runtime/instance.h"

namespace colouring {

// The tool buttons hold nothing of their own: a press sets the brush at once, in the frame
// the finger goes down on the button, with no growth and no sound; every frame each works
// out from the brush whether it is the current tool, which stands tool_step_back further
// right than the others, so that it stands out from the left edge.

// obj_brush_small, obj_brush_medium, obj_brush_large: each chooses its radius and turns
// the eraser off; its tip shows the paint colour.
class BrushButton final : public rt::Instance {
public:
    BrushButton(const BrushMember& member, std::shared_ptr<BrushSettings> brush)
        : member_(member), brush_(std::move(brush)) {}

    void on_press() override;
    void on_step() override;
    void on_draw() override;

private:
    const BrushMember& member_;
    std::shared_ptr<BrushSettings> brush_;
};

// obj_erase: turns the eraser on; the radius and the colour stay.
class EraserButton final : public rt::Instance {
public:
    explicit EraserButton(std::shared_ptr<BrushSettings> brush) : brush_(std::move(brush)) {}

    void on_press() override;
    void on_step() override;

private:
    std::shared_ptr<BrushSettings> brush_;
};

}  // namespace colouring
