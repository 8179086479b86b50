/*
 * Each button writes its choice into the shared brush settings on a press and reads them back
 * every step to place itself, so choosing one tool moves the others back without any call between
 * them.
 */
#include "colouring/tool_buttons.h"

#include "colouring/brush_settings.h"
#include "runtime/world.h"

namespace colouring {

namespace {

// Where a tool stands: its picture's origin is the middle of its width.
double tool_x(const rt::Instance& tool, bool current) {
    const double w = tool.picture != nullptr ? tool.picture->width : 0;
    return current ? w / 2 : w / 2 - tool_step_back;
}

}  // namespace

void BrushButton::on_press() {
    BrushSettings& s = *brush_;
    s.erase = 0;
    s.brushsize = s.brushsizes[static_cast<std::size_t>(member_.index)];
}

void BrushButton::on_step() {
    const BrushSettings& s = *brush_;
    // The current brush is known by its radius alone, so two equal entries in brushsizes would
    // bring two buttons forward.
    x = tool_x(*this, s.erase == 0 &&
                          s.brushsize == s.brushsizes[static_cast<std::size_t>(member_.index)]);
}

void BrushButton::on_draw() {
    if (picture == nullptr) {
        return;
    }
    game().draw_picture(*picture, 0, x, y, 1, 1, 0, rt::white, 1);
    game().draw_picture(*picture, 1, x, y, 1, 1, 0, brush_->brushcolor, 1);
}

void EraserButton::on_press() {
    brush_->erase = 1;
}

void EraserButton::on_step() {
    x = tool_x(*this, brush_->erase == 1);
}

}  // namespace colouring
