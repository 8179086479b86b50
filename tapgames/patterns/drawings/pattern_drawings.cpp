#include <cairo.h>

#include "tapgames/patterns/parts.h"
#include "tools/cook/drawing.h"
#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

constexpr rt::Colour string_grey = rt::rgb(0x78909C);

// An answer button: a round balloon of the colour, a little taller than wide, with a soft
// shine, its knot, and a curly string below. The body fills the frame's upper three quarters,
// where the button's recipe sets its number or letter.
void draw_balloon(const Frame& f, rt::Colour colour) {
    cairo_t* cr = f.cr;
    const double w = f.width;
    const double h = f.height;
    const double cx = w / 2;
    const double cy = h * 0.39;
    const double rx = w * 0.39;
    const double ry = h * 0.37;
    const double bottom = cy + ry;

    // The string first, so that the knot covers its end.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom + h * 0.03);
    cairo_curve_to(cr, cx - w * 0.08, bottom + h * 0.09, cx + w * 0.08, bottom + h * 0.15, cx,
                   h * 0.985);
    set_colour(cr, string_grey);
    cairo_set_line_width(cr, w * 0.018);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    cairo_new_path(cr);
    ellipse_path(cr, cx, cy, rx, ry);
    fill_as_shape(f, colour);

    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom - h * 0.01);
    cairo_line_to(cr, cx - w * 0.05, bottom + h * 0.035);
    cairo_line_to(cr, cx + w * 0.05, bottom + h * 0.035);
    cairo_close_path(cr);
    fill_and_outline(cr, darker(colour, 0.1), w * 0.01);

    // The shine, upper left, turned along the body.
    cairo_new_path(cr);
    ellipse_path(cr, cx - rx * 0.68, cy - ry * 0.6, rx * 0.12, ry * 0.08, 55);
    set_colour(cr, rt::white, 0.5);
    cairo_fill(cr);
}

// The gap in the top row: a card-shaped slot, pale and see-through, with a dashed edge, as
// if the card were still to come.
void draw_gap(const Frame& f, rt::Colour fill, rt::Colour edge) {
    cairo_t* cr = f.cr;
    const double size = f.size();
    cairo_new_path(cr);
    rounded_rectangle_path(cr, f.box().inset(size * 0.08), size * 0.1);
    set_colour(cr, fill, 0.6);
    cairo_fill_preserve(cr);
    dashed_outline(cr, edge, size * 0.022, size * 0.06, size * 0.035);
}

}  // namespace

}  // namespace cook

namespace tapgames {

std::vector<cook::Drawing> PatternParts::drawings() {
    return cook::from_here({
        {"pattern_balloon", 1,
         [](const cook::Frame& f, const cook::Colours& c, cook::Studio&) {
             cook::draw_balloon(f, c[0]);
         }},
        {"pattern_gap", 2,
         [](const cook::Frame& f, const cook::Colours& c, cook::Studio&) {
             cook::draw_gap(f, c[0], c[1]);
         }},
    });
}

}  // namespace tapgames
