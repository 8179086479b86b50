#include "colouring/notepad.h"

#include "colouring/brush_settings.h"
#include "colouring/stroke.h"
#include "colouring/tool_table.h"
#include "runtime/geometry.h"
#include "runtime/world.h"

namespace colouring {

void Notepad::on_create() {
    BrushSettings& s = *brush_;
    s.brushsizes = {8, 16, 22};
    srf = 0;
    mouse_xprev = game().pointer().x;
    mouse_yprev = game().pointer().y;
    if (s.s_brushsize) {
        s.brushsize = *s.s_brushsize;
        s.brushcolor = s.s_brushcolor.value_or(brushcolors[0]);
        s.erase = s.s_erase.value_or(0);
    } else {
        s.brushsize = s.brushsizes[1];
        s.brushcolor = brushcolors[0];
        s.erase = 0;
    }
    strip_ = {};  // every page starts with the top cell at the top
    for (const BrushMember& m : brush_members()) {
        game().create(m.name, 0, m.y, tool_depth);
    }
    game().create(eraser_type, 0, eraser_y, tool_depth);
}

void Notepad::on_step() {
    if (const auto cell =
            strip_.step(game().pointer(), game().room_width(), game().room_height())) {
        BrushSettings& s = *brush_;
        s.brushcolor = brushcolors[static_cast<std::size_t>(*cell)];
        s.erase = 0;
    }
}

bool Notepad::on_a_tool(double px, double py) const {
    for (const BrushMember& m : brush_members()) {
        if (game().point_on_type(px, py, m.name)) {
            return true;
        }
    }
    return game().point_on_type(px, py, eraser_type);
}

void Notepad::on_draw() {
    rt::Renderer& out = game().renderer();
    const rt::Pointer& p = game().pointer();
    const double w = game().room_width();
    strip_.draw(out, w);
    if (!out.surface_exists(srf)) {
        // The page's first drawing, or the platform lost it: a blank one. One that cannot be
        // made is not drawn into; the next frame tries again.
        srf = out.surface_create(static_cast<int>(w - cwidth), game().room_height());
        if (out.surface_exists(srf)) {
            out.surface_clear(srf);
        }
    }
    if (p.pressed) {
        // A new hold starts with a dot of its own, never joined to the end of the last one.
        mouse_xprev = p.x;
        mouse_yprev = p.y;
    }
    const bool canvas = out.surface_exists(srf);
    if (canvas && p.held && p.x < w - cwidth && !on_a_tool(p.x, p.y)) {
        const BrushSettings& s = *brush_;
        // Only the part of the move where a circle can show: however far the pointer
        // jumps, the stroke's length is that of a line across the room.
        const auto part = rt::clip_segment({mouse_xprev, mouse_yprev, p.x, p.y},
                                           rt::room_box(w, game().room_height(), s.brushsize));
        if (part) {
            out.surface_set_target(srf);
            stamp_stroke(out, *part, s.brushsize, s.brushcolor, s.erase == 1);
            out.surface_reset_target();
        }
    }
    if (canvas) {
        out.draw_surface(srf, 0, 0);
    }
    mouse_xprev = p.x;
    mouse_yprev = p.y;
}

void Notepad::on_room_end() {
    BrushSettings& s = *brush_;
    s.s_brushsize = s.brushsize;
    s.s_brushcolor.emplace(s.brushcolor);
    s.s_erase = s.erase;
    rt::Renderer& out = game().renderer();
    if (out.surface_exists(srf)) {
        out.surface_free(srf);
    }
    srf = 0;
}

}  // namespace colouring
