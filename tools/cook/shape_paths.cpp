#include "tools/cook/shape_paths.h"

#include <cmath>
#include <numbers>

namespace cook {

namespace {
constexpr double pi = std::numbers::pi;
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

}  // namespace cook
