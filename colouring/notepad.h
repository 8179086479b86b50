#pragma once

#include <memory>

#include "colouring/brush_settings.h"
#include "colouring/palette_strip.h"
#include "runtime/instance.h"

namespace colouring {

// obj_notepad, the pad of a colouring page: it sets up the brush (from the kept settings
// when they hold one, else the default brush) and makes the four tool buttons; it runs the
// palette strip; and it keeps the canvas, an off-screen surface over the room less the
// strip, into which a held finger paints (or erases) a stroke every frame, except while
// the finger lies on a tool button. The canvas lasts as long as the page: blank in the
// page's first drawing, freed when the page ends, when the brush is kept for the next.
class Notepad final : public rt::Instance {
public:
    explicit Notepad(std::shared_ptr<BrushSettings> brush) : brush_(std::move(brush)) {}

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override;

    rt::SurfaceId canvas() const { return srf; }
    const PaletteStrip& strip() const { return strip_; }
    BrushSettings& brush() const { return *brush_; }

private:
    bool on_a_tool(double px, double py) const;

    std::shared_ptr<BrushSettings> brush_;
    PaletteStrip strip_;
    rt::SurfaceId srf = 0;  // 0: none, or one that could not be made
    double mouse_xprev = 0;
    double mouse_yprev = 0;
};

}  // namespace colouring
