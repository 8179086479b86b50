#include "cards/drawings/card_drawings.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/cook/shape_paths.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// The cards' shapes, beside the shell's five.
constexpr std::array shapes{
    Shape{"oval", oval_path},
    Shape{"rectangle", rectangle_path},
    Shape{"rhombus", rhombus_path},
    Shape{"cross", cross_path},
    Shape{"arrow", arrow_path},
    Shape{"crescent", crescent_path},
    Shape{"pentagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 5); }},
    Shape{"hexagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 6); }},
    Shape{"heptagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 7); }},
    Shape{"octagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 8); }},
};

// A bold colour swatch: a paint blob of the colour with a soft shine, on the frame.
void draw_swatch(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const Box b = frame.box().square().inset(frame.size() * 0.12);
    cairo_new_path(cr);
    // A round blob with eight soft bulges.
    const int bulges = 8;
    for (int i = 0; i <= 360; ++i) {
        const double a = 2 * pi * i / 360;
        const double r = b.width / 2 * (0.92 + 0.05 * std::cos(bulges * a));
        const double x = b.centre_x() + r * std::cos(a);
        const double y = b.centre_y() + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fill_as_shape(frame, colour);
    // The shine, upper left.
    cairo_new_path(cr);
    ellipse_path(cr, b.x + b.width * 0.34, b.y + b.height * 0.3, b.width * 0.11, b.height * 0.07);
    set_colour(cr, rt::white, 0.45);
    cairo_fill(cr);
}

// A calm backdrop: a soft wash from the top colour to the bottom one, with a few large
// faint circles.
void draw_backdrop(const Frame& frame, rt::Colour top, rt::Colour bottom) {
    cairo_t* cr = frame.cr;
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, frame.height);
    cairo_pattern_add_color_stop_rgb(wash, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    cairo_pattern_destroy(wash);
    const double circles[4][3] = {
        {0.08, 0.85, 0.22}, {0.92, 0.18, 0.16}, {0.85, 0.95, 0.12}, {0.2, 0.1, 0.09}};
    for (const auto& c : circles) {
        cairo_new_path(cr);
        cairo_arc(cr, c[0] * frame.width, c[1] * frame.height, c[2] * frame.height * 1.6, 0,
                  2 * pi);
        set_colour(cr, rt::white, 0.22);
        cairo_fill(cr);
    }
}

// Transport: a yellow school bus, side on, on a wide frame.
void draw_school_bus(const Frame& f, const Colours& c) {
    cairo_t* cr = f.cr;
    const Box area = f.box().inset(f.size() * 0.1);
    const Unit u{{area.x, area.y + (area.height - area.width * 0.6) / 2, area.width, area.width}};
    // In this frame one unit is the width; the bus is 0.6 of it high.
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.02), u.y(0.06), u.s(0.96), u.s(0.4)}, u.s(0.05));
    part(f, c[0]);
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        rounded_rectangle_path(cr, {u.x(0.07 + k * 0.15), u.y(0.11), u.s(0.12), u.s(0.12)},
                               u.s(0.02));
        part(f, rt::rgb(0xB3E5FC));
    }
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.82), u.y(0.11), u.s(0.11), u.s(0.3)}, u.s(0.02));
    part(f, rt::rgb(0xB3E5FC));
    stroke_line(f, u, {{0.03, 0.31}, {0.8, 0.31}}, c[1], 0.015);
    stroke_line(f, u, {{0.03, 0.36}, {0.8, 0.36}}, c[1], 0.015);
    for (double x : {0.22, 0.76}) {
        filled_oval(f, u, x, 0.46, 0.075, 0.075, c[1]);
        filled_oval(f, u, x, 0.46, 0.03, 0.03, rt::rgb(0xB0BEC5));
    }
    filled_oval(f, u, 0.955, 0.38, 0.018, 0.025, rt::rgb(0xFFF59D));
}

// Body parts: a ring round the knee of the leg picture drawn under it.
void draw_knee_ring(const Frame& f, const Colours& c) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_arc(cr, f.width * 0.385, f.height * 0.265, f.size() * 0.11, 0, 2 * pi);
    set_colour(cr, c[0], 0.18);
    cairo_fill_preserve(cr);
    set_colour(cr, c[0]);
    cairo_set_line_width(cr, f.size() * 0.02);
    cairo_stroke(cr);
}

constexpr std::array things{
    Thing{"swatch", 1, [](const Frame& f, const Colours& c) { draw_swatch(f, c[0]); }},
    Thing{"school_bus", 2, draw_school_bus},
    Thing{"knee_ring", 1, draw_knee_ring},
    Thing{"backdrop", 2, [](const Frame& f, const Colours& c) { draw_backdrop(f, c[0], c[1]); }},
};

}  // namespace

std::vector<Drawing> card_drawings() {
    std::vector<Drawing> all = shape_drawings(shapes);
    for (Drawing& drawing : thing_drawings(things)) all.push_back(std::move(drawing));
    return from_here(std::move(all));
}

}  // namespace cook
