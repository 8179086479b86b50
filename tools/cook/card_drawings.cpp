#include <cairo.h>

#include <cmath>
#include <numbers>

#include "tools/cook/drawings.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// The look of the shell's shapes: a margin, a darker outline and a soft shadow, as
// proportions of the frame's smaller side.
constexpr double shape_margin = 0.10;
constexpr double outline_width = 0.035;
constexpr double outline_darkening = 0.28;
constexpr Shadow shape_shadow{0.03, 0.02, 0.25};

// Fills the current path in the colour with a darker outline, over a soft shadow.
void fill_with_outline(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    paint_shadow(frame, {shape_shadow.blur * size, shape_shadow.drop * size, shape_shadow.alpha});
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    set_colour(cr, darker(colour, outline_darkening));
    cairo_set_line_width(cr, size * outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A regular polygon of n corners, one corner at the top, lowered so that it stands centred.
void polygon_path(cairo_t* cr, const Box& box, int n) {
    const double r = box.width / 2;
    const double lowest = std::cos(pi / n * (n % 2));  // an odd polygon stands on an edge
    const double cy = box.centre_y() + r * (1 - lowest) / 2;
    for (int i = 0; i < n; ++i) {
        const double angle = -pi / 2 + i * 2 * pi / n;
        const double x = box.centre_x() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

void oval_path(cairo_t* cr, const Box& b) {
    ellipse_path(cr, b.centre_x(), b.centre_y(), b.width / 2, b.height * 0.34);
}

void rectangle_path(cairo_t* cr, const Box& b) {
    rounded_rectangle_path(cr, {b.x, b.y + b.height * 0.2, b.width, b.height * 0.6},
                           b.width * 0.05);
}

void rhombus_path(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.centre_x(), b.y);
    cairo_line_to(cr, b.x + b.width * 0.82, b.centre_y());
    cairo_line_to(cr, b.centre_x(), b.y + b.height);
    cairo_line_to(cr, b.x + b.width * 0.18, b.centre_y());
    cairo_close_path(cr);
}

void cross_path(cairo_t* cr, const Box& b) {
    const double t = b.width / 3;
    const double points[12][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2},
                                  {2, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    for (int i = 0; i < 12; ++i) {
        const double x = b.x + points[i][0] * t;
        const double y = b.y + points[i][1] * t;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// An arrow pointing right: a shaft and a head.
void arrow_path(cairo_t* cr, const Box& b) {
    const auto x = [&](double u) { return b.x + u * b.width; };
    const auto y = [&](double v) { return b.y + v * b.height; };
    cairo_move_to(cr, x(0.0), y(0.38));
    cairo_line_to(cr, x(0.55), y(0.38));
    cairo_line_to(cr, x(0.55), y(0.18));
    cairo_line_to(cr, x(1.0), y(0.5));
    cairo_line_to(cr, x(0.55), y(0.82));
    cairo_line_to(cr, x(0.55), y(0.62));
    cairo_line_to(cr, x(0.0), y(0.62));
    cairo_close_path(cr);
}

// A crescent moon opening to the right: a disc less a disc moved right.
void crescent_path(cairo_t* cr, const Box& b) {
    const double r = b.width / 2;
    const double cx = b.centre_x();
    const double cy = b.centre_y();
    const double inner = r * 0.82;
    const double shift = r * 0.48;
    // The two circles meet where x = (r² - inner² + shift²) / (2 shift) from the centre.
    const double mx = (r * r - inner * inner + shift * shift) / (2 * shift);
    const double my = std::sqrt(r * r - mx * mx);
    const double outer_angle = std::atan2(my, mx);
    const double inner_angle = std::atan2(my, mx - shift);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, outer_angle, 2 * pi - outer_angle);
    cairo_arc_negative(cr, cx + shift, cy, inner, 2 * pi - inner_angle, inner_angle);
    cairo_close_path(cr);
}

struct Shape {
    std::string_view name;
    void (*path)(cairo_t*, const Box&);
};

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

void draw_shape(const Frame& frame, const Shape& shape, rt::Colour colour) {
    cairo_new_path(frame.cr);
    shape.path(frame.cr, frame.box().square().inset(frame.size() * shape_margin));
    fill_with_outline(frame, colour);
}

// A bold colour swatch: a paint blob of the colour with a soft shine, on the frame.
void draw_swatch(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const Box b = frame.box().square().inset(frame.size() * 0.12);
    cairo_new_path(cr);
    // A round blob with eight soft bulges.
    const int bulges = 8;
    for (int i = 0; i <= 64; ++i) {
        const double a = 2 * pi * i / 64;
        const double r = b.width / 2 * (0.9 + 0.07 * std::cos(bulges * a));
        const double x = b.centre_x() + r * std::cos(a);
        const double y = b.centre_y() + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fill_with_outline(frame, colour);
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

}  // namespace

std::vector<Drawing> card_drawings() {
    std::vector<Drawing> all;
    for (const Shape& shape : shapes) {
        all.push_back(
            {shape.name, 1, [&shape](const Frame& frame, const Colours& colours, Studio&) {
                 draw_shape(frame, shape, colours[0]);
             }});
    }
    all.push_back({"swatch", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_swatch(frame, colours[0]);
                   }});
    all.push_back({"backdrop", 2, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_backdrop(frame, colours[0], colours[1]);
                   }});
    return all;
}

}  // namespace cook
