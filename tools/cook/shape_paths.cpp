#include "tools/cook/shape_paths.h"

#include <cmath>
#include <numbers>

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// The shapes' look, as proportions of the frame's smaller side.
constexpr double shape_margin = 0.10;
constexpr double outline_width = 0.035;
constexpr double outline_darkening = 0.28;
constexpr Shadow shape_shadow{0.03, 0.02, 0.25};
constexpr double silhouette_alpha = 0.72;

// The shape's path in a frame, where both looks put it.
void shape_in_frame(const Frame& frame, const Shape& shape) {
    cairo_new_path(frame.cr);
    shape.path(frame.cr, frame.box().square().inset(frame.size() * shape_margin));
}

}  // namespace

void circle_path(cairo_t* cr, const Box& box) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.centre_x(), box.centre_y(), box.width / 2, 0, 2 * pi);
}

void square_path(cairo_t* cr, const Box& box) {
    rounded_rectangle_path(cr, box, box.width * 0.08);
}

void triangle_path(cairo_t* cr, const Box& box) {
    const double height = box.width * std::sqrt(3.0) / 2;
    const double top = box.centre_y() - height / 2;
    cairo_move_to(cr, box.centre_x(), top);
    cairo_line_to(cr, box.x + box.width, top + height);
    cairo_line_to(cr, box.x, top + height);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, const Box& box) {
    const double outer = box.width / 2;
    // A plump star: the inner corners sit at half the radius (a classic star has 0.38).
    const double inner = outer * 0.5;
    // The lowest points lie at cos 36° of the radius, so the star drops to stand centred.
    const double cy = box.centre_y() + outer * (1 - std::cos(pi / 5)) / 2;
    for (int i = 0; i < 10; ++i) {
        const double angle = -pi / 2 + i * pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = box.centre_x() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart_path(cairo_t* cr, const Box& box) {
    // Drawn on a unit square from the tip at the bottom round both lobes; the heart is
    // 0.9 high, so it is lowered by 0.05 to sit centred.
    const auto x = [&](double u) { return box.x + u * box.width; };
    const auto y = [&](double v) { return box.y + (v + 0.05) * box.height; };
    cairo_move_to(cr, x(0.5), y(0.9));
    cairo_curve_to(cr, x(0.2), y(0.68), x(0.0), y(0.5), x(0.0), y(0.28));
    cairo_curve_to(cr, x(0.0), y(0.1), x(0.14), y(0.0), x(0.29), y(0.0));
    cairo_curve_to(cr, x(0.39), y(0.0), x(0.47), y(0.06), x(0.5), y(0.15));
    cairo_curve_to(cr, x(0.53), y(0.06), x(0.61), y(0.0), x(0.71), y(0.0));
    cairo_curve_to(cr, x(0.86), y(0.0), x(1.0), y(0.1), x(1.0), y(0.28));
    cairo_curve_to(cr, x(1.0), y(0.5), x(0.8), y(0.68), x(0.5), y(0.9));
    cairo_close_path(cr);
}

void polygon_path(cairo_t* cr, const Box& box, int n) {
    const double r = box.width / 2;
    // An odd polygon has a corner at the top and stands on an edge, lowered to sit centred;
    // an even one is turned to have an edge at the top and at the bottom.
    const bool odd = n % 2 == 1;
    const double start = -pi / 2 + (odd ? 0 : pi / n);
    const double cy = box.centre_y() + (odd ? r * (1 - std::cos(pi / n)) / 2 : 0);
    for (int i = 0; i < n; ++i) {
        const double angle = start + i * 2 * pi / n;
        const double x = box.centre_x() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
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

void fill_as_shape(const Frame& frame, rt::Colour colour) {
    const double size = frame.size();
    paint_shadow(frame, shape_shadow.scaled(size));
    fill_and_outline(frame.cr, colour, size * outline_width, outline_darkening);
}

std::vector<Drawing> shape_drawings(std::span<const Shape> shapes) {
    std::vector<Drawing> all;
    for (const Shape& shape : shapes) {
        all.push_back(
            {shape.name, 1, [&shape](const Frame& frame, const Colours& colours, Studio&) {
                 shape_in_frame(frame, shape);
                 fill_as_shape(frame, colours[0]);
             }});
    }
    return all;
}

std::vector<Drawing> silhouette_drawings(std::span<const Shape> shapes) {
    std::vector<Drawing> all;
    for (const Shape& shape : shapes) {
        all.push_back(
            {shape.name, 1, [&shape](const Frame& frame, const Colours& colours, Studio&) {
                 cairo_t* cr = frame.cr;
                 // Drawn whole first and made see-through after, so that the outline does
                 // not show darker where it lies over the fill.
                 cairo_push_group(cr);
                 shape_in_frame(frame, shape);
                 fill_and_outline(cr, colours[0], frame.size() * outline_width, 0);
                 cairo_pop_group_to_source(cr);
                 cairo_paint_with_alpha(cr, silhouette_alpha);
             }});
    }
    return all;
}

}  // namespace cook
