/*
 * Builds pictures on a cairo context from softly shaded shapes, with sizes and positions given as
 * fractions of a unit square. Path builders such as `oval`, `smooth_path` and `limb_path` only add
 * an outline to the context's current path, and fills such as `part` and `tone` then use that path
 * up. The ready-made shapes join the two, starting from a new path so that nothing left over is
 * filled with them. A table of things becomes drawings that call back into the table's own draw
 * functions.
 */
#include "tools/cook/thing_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

std::vector<Drawing> thing_drawings(std::span<const Thing> things) {
    std::vector<Drawing> all;
    for (const Thing& thing : things) {
        // The capture refers to the table's element, not to the loop variable, so it stays good
        // after the loop ends, for as long as the table does.
        all.push_back({thing.name, thing.colours,
                       [&thing](const Frame& frame, const Colours& colours, Studio&) {
                           thing.draw(frame, colours);
                       }});
    }
    return all;
}

Unit unit_of(const Frame& frame) {
    return {frame.box().square().inset(frame.size() * 0.06)};
}

// The gradient is laid out from the extent of the whole path, so several outlines filled together
// share one light. Its radius just passes the far corner: on a 1 by 1 extent that corner is about
// 0.98 from the light and the radius is about 0.99.
void shaded(cairo_t* cr, rt::Colour colour) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const double w = x2 - x1, h = y2 - y1;
    // The light falls from the upper left, as on the emoji artwork.
    const double lx = x1 + w * 0.34, ly = y1 + h * 0.28;
    cairo_pattern_t* shade = cairo_pattern_create_radial(lx, ly, 0, lx, ly, std::hypot(w, h) * 0.7);
    const auto stop = [shade](double at, rt::Colour c) {
        cairo_pattern_add_color_stop_rgb(shade, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, lighter(colour, 0.22));
    stop(0.5, colour);
    stop(1, darker(colour, 0.16));
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only the one made here.
    cairo_pattern_destroy(shade);
}

void part(const Frame& frame, rt::Colour colour) {
    shaded(frame.cr, colour);
}

void tone(const Frame& frame, rt::Colour colour, double alpha) {
    set_colour(frame.cr, colour, alpha);
    cairo_fill(frame.cr);
}

// Starts no new path, so a caller can gather several ovals and fill them as one shape.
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

// Needs at least one point. Indices wrap round, so the last curve runs back into the first point
// without a corner.
void smooth_path(cairo_t* cr, const Unit& u, const std::vector<Point>& p) {
    const std::size_t n = p.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, u.x(p[0].x), u.y(p[0].y));
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        // Each control point lies a sixth of the way along the chord between its point's two
        // neighbours, which makes adjoining curves share a tangent. For the square (0,0), (1,0),
        // (1,1), (0,1), the first curve's controls are (1/6,-1/6) and (5/6,-1/6), so the side
        // bulges outwards.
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

namespace {
// The unit normal of the spine at point i, from its neighbours.
Point normal_at(const std::vector<Point>& spine, std::size_t i) {
    // An end point stands in for its own missing neighbour, so the normal there follows the end
    // segment alone. Where the two points coincide the normal is zero and both edges fall on the
    // spine.
    const Point& a = spine[i == 0 ? 0 : i - 1];
    const Point& b = spine[std::min(i + 1, spine.size() - 1)];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? Point{-dy / length, dx / length} : Point{0, 0};
}
}  // namespace

// Takes one half width per spine point. A spine running right at y 0.5 with half width 0.1 gives y
// 0.6 for side 1 and 0.4 for side -1, as y grows downwards.
std::vector<Point> along(const std::vector<Point>& spine, const std::vector<double>& half_widths,
                         double side) {
    std::vector<Point> line;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const Point n = normal_at(spine, i);
        line.push_back(
            {spine[i].x + n.x * half_widths[i] * side, spine[i].y + n.y * half_widths[i] * side});
    }
    return line;
}

// Needs a spine of at least two points, each end apart from the point next to it, since the caps
// divide by that distance.
void limb_path(cairo_t* cr, const Unit& u, const std::vector<Point>& spine,
               const std::vector<double>& half_widths) {
    const std::vector<Point> left = along(spine, half_widths, 1);
    const std::vector<Point> right = along(spine, half_widths, -1);
    // Each end rounded by a point beyond it along the spine.
    const auto beyond = [&](std::size_t end, std::size_t inner) {
        const double dx = spine[end].x - spine[inner].x, dy = spine[end].y - spine[inner].y;
        const double length = std::hypot(dx, dy);
        // The cap reaches out in proportion to the end's width, so an end of half width 0 gets no
        // cap and closes to a point.
        const double w = half_widths[end] * 0.8;
        return Point{spine[end].x + dx / length * w, spine[end].y + dy / length * w};
    };
    std::vector<Point> outline(left.begin(), left.end());
    outline.push_back(beyond(spine.size() - 1, spine.size() - 2));
    // The second edge is walked backwards, so the outline goes round the limb once instead of
    // crossing itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    outline.push_back(beyond(0, 1));
    smooth_path(cr, u, outline);
}

void limb(const Frame& frame, const Unit& u, const std::vector<Point>& spine,
          const std::vector<double>& half_widths, rt::Colour colour) {
    cairo_new_path(frame.cr);
    limb_path(frame.cr, u, spine, half_widths);
    part(frame, colour);
}

// The tip lies at (sin, -cos) of the angle from the base, so 90 degrees points right. (nx, ny) is
// square to that axis, and the two curves bow out along it on opposite sides, meeting at base and
// tip.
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
    // The vein stops at 0.8 of the length: half way to the middle, plus 0.3 more.
    stroke_line(frame, u, {{bx, by}, {mx + (tx - bx) * 0.3, my + (ty - by) * 0.3}},
                darker(colour, 0.15), 0.012);
}

void eye(const Frame& frame, const Unit& u, double cx, double cy, double r) {
    cairo_new_path(frame.cr);
    oval(frame, u, cx, cy, r, r);
    tone(frame, eye_black);
    cairo_new_path(frame.cr);
    // The glint sits up and to the right; its far edge is about 0.74 r from the centre, so it
    // stays inside the eye.
    oval(frame, u, cx + r * 0.3, cy - r * 0.3, r * 0.32, r * 0.32);
    tone(frame, rt::white);
}

}  // namespace cook
