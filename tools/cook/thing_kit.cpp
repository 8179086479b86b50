#include "tools/cook/thing_kit.h"

#include <cmath>
#include <numbers>

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

std::vector<Drawing> thing_drawings(std::span<const Thing> things) {
    std::vector<Drawing> all;
    for (const Thing& thing : things) {
        all.push_back({thing.name, thing.colours,
                       [&thing](const Frame& frame, const Colours& colours, Studio&) {
                           thing.draw(frame, colours);
                       }});
    }
    return all;
}

Unit unit_of(const Frame& frame) {
    return {frame.box().square().inset(frame.size() * 0.1)};
}

void part(const Frame& frame, rt::Colour colour) {
    cairo_set_line_cap(frame.cr, CAIRO_LINE_CAP_ROUND);
    fill_and_outline(frame.cr, colour, frame.size() * 0.018);
}

void oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
          double turn) {
    ellipse_path(frame.cr, u.x(cx), u.y(cy), u.s(rx), u.s(ry), turn);
}

void filled_oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
                 rt::Colour colour, double turn) {
    cairo_new_path(frame.cr);
    oval(frame, u, cx, cy, rx, ry, turn);
    part(frame, colour);
}

void shine(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
           double turn) {
    cairo_new_path(frame.cr);
    oval(frame, u, cx, cy, rx, ry, turn);
    set_colour(frame.cr, rt::white, 0.4);
    cairo_fill(frame.cr);
}

void stroke_line(const Frame& frame, const Unit& u, const std::vector<Point>& points,
                 rt::Colour colour, double width) {
    std::vector<Point> at;
    at.reserve(points.size());
    for (const Point& p : points) at.push_back({u.x(p.x), u.y(p.y)});
    stroke_through(frame.cr, at, colour, u.s(width));
}

void smooth_path(cairo_t* cr, const Unit& u, const std::vector<Point>& p) {
    const std::size_t n = p.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, u.x(p[0].x), u.y(p[0].y));
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, u.x(p1.x + (p2.x - p0.x) / 6), u.y(p1.y + (p2.y - p0.y) / 6),
                       u.x(p2.x - (p3.x - p1.x) / 6), u.y(p2.y - (p3.y - p1.y) / 6), u.x(p2.x),
                       u.y(p2.y));
    }
    cairo_close_path(cr);
}

void smooth_part(const Frame& frame, const Unit& u, const std::vector<Point>& points,
                 rt::Colour colour) {
    cairo_new_path(frame.cr);
    smooth_path(frame.cr, u, points);
    part(frame, colour);
}

void leaf(const Frame& frame, const Unit& u, double bx, double by, double length, double angle,
          rt::Colour colour) {
    const double a = angle * pi / 180;
    const double tx = bx + length * std::sin(a);
    const double ty = by - length * std::cos(a);
    const double nx = std::cos(a) * length * 0.32;
    const double ny = std::sin(a) * length * 0.32;
    const double mx = (bx + tx) / 2;
    const double my = (by + ty) / 2;
    cairo_t* cr = frame.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(bx), u.y(by));
    cairo_curve_to(cr, u.x(mx + nx), u.y(my + ny), u.x(mx + nx * 0.6), u.y(my + ny * 0.6), u.x(tx),
                   u.y(ty));
    cairo_curve_to(cr, u.x(mx - nx * 0.6), u.y(my - ny * 0.6), u.x(mx - nx), u.y(my - ny), u.x(bx),
                   u.y(by));
    cairo_close_path(cr);
    part(frame, colour);
    stroke_line(frame, u, {{bx, by}, {mx + (tx - bx) * 0.3, my + (ty - by) * 0.3}},
                darker(colour, 0.25), 0.012);
}

void eye(const Frame& frame, const Unit& u, double cx, double cy, double r) {
    filled_oval(frame, u, cx, cy, r, r, rt::white);
    cairo_new_path(frame.cr);
    oval(frame, u, cx + r * 0.2, cy, r * 0.55, r * 0.55);
    set_colour(frame.cr, eye_black);
    cairo_fill(frame.cr);
}

}  // namespace cook
