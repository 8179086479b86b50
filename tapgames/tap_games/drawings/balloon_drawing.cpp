#include <cairo.h>

#include "tapgames/tap_games/parts.h"
#include "tools/cook/drawing.h"

namespace cook {

namespace {

// Proportions of the frame: the body fills the top and the middle, its knot below it, and
// the string hangs to the bottom edge.
constexpr double body_x = 0.5;
constexpr double body_y = 0.43;
constexpr double body_rx = 0.44;
constexpr double body_ry = 0.39;
constexpr double knot_half = 0.05;
constexpr double knot_height = 0.035;
constexpr Shadow balloon_shadow{0.03, 0.015, 0.25};
constexpr rt::Colour string_grey = rt::rgb(0x78909C);

void draw_balloon(const Frame& f, rt::Colour colour) {
    cairo_t* cr = f.cr;
    const double w = f.width;
    const double h = f.height;
    const double cx = w * body_x;
    const double bottom = h * (body_y + body_ry);

    // The string, a soft S from the knot to the bottom edge.
    const double knot_bottom = bottom + h * knot_height;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, knot_bottom);
    cairo_curve_to(cr, cx - w * 0.09, knot_bottom + (h - knot_bottom) * 0.35, cx + w * 0.09,
                   knot_bottom + (h - knot_bottom) * 0.65, cx, h * 0.985);
    set_colour(cr, string_grey);
    cairo_set_line_width(cr, w * 0.012);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, cx, bottom - h * 0.01);
    cairo_line_to(cr, cx + w * knot_half, bottom + h * knot_height);
    cairo_line_to(cr, cx - w * knot_half, bottom + h * knot_height);
    cairo_close_path(cr);
    fill_and_outline(cr, darker(colour, 0.15), w * 0.01);

    cairo_new_path(cr);
    ellipse_path(cr, cx, h * body_y, w * body_rx, h * body_ry);
    paint_shadow(f, balloon_shadow.scaled(w));
    fill_and_outline(cr, colour, w * 0.014, 0.25);

    // The shine of a round, taut skin, up on the left and clear of the number.
    cairo_new_path(cr);
    ellipse_path(cr, w * 0.21, h * 0.19, w * 0.045, h * 0.075, -35);
    set_colour(cr, rt::white, 0.45);
    cairo_fill(cr);
}

}  // namespace

}  // namespace cook

namespace tapgames {

// A round balloon of one colour, on its string.
std::vector<cook::Drawing> TapGameParts::drawings() {
    return cook::from_here(
        {{"balloon", 1, [](const cook::Frame& frame, const cook::Colours& colours, cook::Studio&) {
              cook::draw_balloon(frame, colours[0]);
          }}});
}

}  // namespace tapgames
