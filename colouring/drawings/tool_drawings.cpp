#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "colouring/drawings/colouring_drawings.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Shadow tool_shadow{0.06, 0.05, 0.3};
constexpr rt::Colour wood = rt::rgb(0xD9A066);
constexpr rt::Colour metal = rt::rgb(0xB0BEC5);
constexpr rt::Colour bristle_line = rt::rgb(0x37474F);
constexpr rt::Colour bristle_shade = rt::rgb(0xD5D5D5);
constexpr rt::Colour sleeve_blue = rt::rgb(0x1E88E5);
constexpr rt::Colour rubber_pink = rt::rgb(0xF48FB1);

// A paintbrush lying across its frame, pointing right: the handle, the metal band and,
// beyond it, the bristles. Its thickness is the frame's height.
struct Brush {
    double w;
    double h;
    double c;  // the middle line
    double x(double u) const { return u * w; }
    double y(double v) const { return c + v * h; }
};

void tip_path(cairo_t* cr, const Brush& b) {
    cairo_move_to(cr, b.x(0.6), b.y(-0.32));
    cairo_curve_to(cr, b.x(0.74), b.y(-0.42), b.x(0.88), b.y(-0.26), b.x(0.985), b.y(0));
    cairo_curve_to(cr, b.x(0.88), b.y(0.26), b.x(0.74), b.y(0.42), b.x(0.6), b.y(0.32));
    cairo_close_path(cr);
}

void handle_path(cairo_t* cr, const Brush& b) {
    const double r = 0.2 * b.h;
    cairo_move_to(cr, b.x(0.47), b.y(-0.28));
    cairo_line_to(cr, b.x(0.04) + r, b.y(-0.2));
    cairo_arc_negative(cr, b.x(0.04) + r, b.c, r, -pi / 2, pi / 2);
    cairo_line_to(cr, b.x(0.47), b.y(0.28));
    cairo_close_path(cr);
}

double line_width(const Brush& b) {
    return std::max(3.0, b.h * 0.06);
}

// Frame 0: the handle and the band, untinted, with the shadow of the whole brush.
void draw_brush_body(const Frame& f) {
    cairo_t* cr = f.cr;
    const Brush b{f.width, f.height, f.height / 2};
    cairo_new_path(cr);
    handle_path(cr, b);
    cairo_rectangle(cr, b.x(0.45), b.y(-0.36), b.x(0.17), 0.72 * b.h);
    tip_path(cr, b);
    paint_shadow(f, tool_shadow.scaled(f.height * 0.5));
    cairo_new_path(cr);
    handle_path(cr, b);
    fill_and_outline(cr, wood, line_width(b));
    cairo_new_path(cr);
    ellipse_path(cr, b.x(0.1), b.c, 0.07 * b.h, 0.07 * b.h);
    set_colour(cr, darker(wood, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {b.x(0.45), b.y(-0.36), b.x(0.17), 0.72 * b.h}, 0.08 * b.h);
    fill_and_outline(cr, metal, line_width(b));
    for (const double u : {0.5, 0.54}) {
        cairo_move_to(cr, b.x(u), b.y(-0.3));
        cairo_line_to(cr, b.x(u), b.y(0.3));
    }
    set_colour(cr, darker(metal, 0.3));
    cairo_set_line_width(cr, line_width(b) * 0.7);
    cairo_stroke(cr);
}

// Frame 1: the bristles in white (and light grey strands), which the paint colour tints,
// with a dark outline that keeps a white or yellow tip clear on the white page.
void draw_brush_tip(const Frame& f) {
    cairo_t* cr = f.cr;
    const Brush b{f.width, f.height, f.height / 2};
    cairo_new_path(cr);
    tip_path(cr, b);
    set_colour(cr, rt::white);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (const double v : {-0.16, 0.0, 0.16}) {
        cairo_move_to(cr, b.x(0.73), b.y(v * 1.4));
        cairo_curve_to(cr, b.x(0.82), b.y(v * 1.3), b.x(0.9), b.y(v * 0.8), b.x(0.97),
                       b.y(v * 0.2));
    }
    set_colour(cr, bristle_shade);
    cairo_set_line_width(cr, line_width(b) * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    tip_path(cr, b);
    set_colour(cr, bristle_line);
    cairo_set_line_width(cr, line_width(b));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// An eraser as a child knows it: a block of pink rubber in a blue sleeve, tipped down to
// the right, its rubber end worn round, a few crumbs beneath it.
void draw_eraser(const Frame& f) {
    cairo_t* cr = f.cr;
    const double w = f.width;
    const double h = f.height;
    const Box block{w * 0.08, h * 0.3, w * 0.8, h * 0.42};
    const double radius = block.height * 0.22;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 8 * pi / 180);
    cairo_translate(cr, -w / 2, -h / 2);
    cairo_new_path(cr);
    rounded_rectangle_path(cr, block, radius);
    paint_shadow(f, tool_shadow.scaled(h * 0.5));
    cairo_new_path(cr);
    rounded_rectangle_path(cr, block, radius);
    fill_and_outline(cr, rubber_pink, h * 0.035);
    const Box sleeve{block.x, block.y, block.width * 0.56, block.height};
    cairo_new_path(cr);
    rounded_rectangle_path(cr, sleeve, radius * 0.6);
    fill_and_outline(cr, sleeve_blue, h * 0.035);
    cairo_new_path(cr);
    cairo_rectangle(cr, sleeve.x + sleeve.width * 0.18, sleeve.y + h * 0.02, sleeve.width * 0.12,
                    sleeve.height - h * 0.04);
    set_colour(cr, rt::white, 0.85);
    cairo_fill(cr);
    // The rubber's shine along its top edge.
    cairo_new_path(cr);
    cairo_move_to(cr, sleeve.x + sleeve.width + w * 0.03, block.y + block.height * 0.25);
    cairo_line_to(cr, block.x + block.width - w * 0.05, block.y + block.height * 0.25);
    set_colour(cr, rt::white, 0.6);
    cairo_set_line_width(cr, h * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (const auto& [x, y, r] : {std::array{0.9, 0.86, 0.025}, std::array{0.82, 0.9, 0.018},
                                  std::array{0.95, 0.78, 0.015}}) {
        cairo_new_path(cr);
        ellipse_path(cr, w * x, h * y, h * r * 1.4, h * r);
        fill_and_outline(cr, rubber_pink, h * 0.015);
    }
}

}  // namespace

std::vector<Drawing> tool_drawings() {
    return from_here({
        {"brush_body", 0, [](const Frame& f, const Colours&, Studio&) { draw_brush_body(f); }},
        {"brush_tip", 0, [](const Frame& f, const Colours&, Studio&) { draw_brush_tip(f); }},
        {"eraser", 0, [](const Frame& f, const Colours&, Studio&) { draw_eraser(f); }},
    });
}

}  // namespace cook
