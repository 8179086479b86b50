#include "runtime/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "runtime/instance.h"

namespace rt {

bool point_in_rect(double px, double py, double x1, double y1, double x2, double y2) {
    // The corners may come in any order, unlike a Box, whose left and top must be the smaller
    // values.
    return px >= std::min(x1, x2) && px <= std::max(x1, x2) && py >= std::min(y1, y2) &&
           py <= std::max(y1, y2);
}

bool point_in_box(const Box& box, double px, double py) {
    return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
}

bool boxes_overlap(const Box& a, const Box& b) {
    // Touching counts: a box ending at 10 overlaps one starting at 10.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

double box_distance_to_point(const Box& box, double px, double py) {
    // Each axis gives 0 while the point is between the two edges. For a box from 0 to 10 both ways
    // and the point (13, 14) this yields 3 and 4, so the distance is 5.
    const double dx = std::max({box.left - px, 0.0, px - box.right});
    const double dy = std::max({box.top - py, 0.0, py - box.bottom});
    return std::hypot(dx, dy);
}

std::optional<Segment> clip_segment(const Segment& s, const Box& box) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return std::nullopt;
    }
    // Liang and Barsky: along x1 + t dx, each edge keeps the t for which p t <= q.
    const std::array<std::array<double, 2>, 4> edges{{{-dx, s.x1 - box.left},
                                                      {dx, box.right - s.x1},
                                                      {-dy, s.y1 - box.top},
                                                      {dy, box.bottom - s.y1}}};
    double enter = 0;
    double leave = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) {
                return std::nullopt;  // parallel to the edge and outside it
            }
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // Far from the box t is rounded, and a point computed, or an end kept, may lie outside it
    // by far: each end is brought into the box.
    const auto into_box = [&](double x, double y) {
        return std::pair{std::clamp(x, box.left, box.right), std::clamp(y, box.top, box.bottom)};
    };
    const auto [x1, y1] =
        enter == 0 ? into_box(s.x1, s.y1) : into_box(s.x1 + enter * dx, s.y1 + enter * dy);
    const auto [x2, y2] =
        leave == 1 ? into_box(s.x2, s.y2) : into_box(s.x1 + leave * dx, s.y1 + leave * dy);
    return Segment{x1, y1, x2, y2};
}

Box room_box(double width, double height, double margin) {
    return {-margin, -margin, width + margin, height + margin};
}

std::optional<Box> transformed_box(double w, double h, double xorig, double yorig, double x,
                                   double y, double xscale, double yscale, double angle) {
    if (xscale == 0 || yscale == 0 || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    // Edges relative to the origin. A negative scale swaps them: width 10, origin 2 and scale -2
    // give 4 and -16, which is why min and max follow.
    const double x1 = -xorig * xscale;
    const double x2 = (w - xorig) * xscale;
    const double y1 = -yorig * yscale;
    const double y2 = (h - yorig) * yscale;
    if (angle == 0) {
        return Box{x + std::min(x1, x2), y + std::min(y1, y2), x + std::max(x1, x2),
                   y + std::max(y1, y2)};
    }
    // Counter-clockwise on a screen whose y axis points down.
    const double rad = angle * std::numbers::pi / 180.0;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    const std::array<std::array<double, 2>, 4> corners{{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}};
    // Starts inside out so that the first corner sets all four sides.
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const auto& [cx, cy] : corners) {
        // At 90 degrees the corner (10, 0) lands at about (0, -10), which is up on the screen.
        const double rx = cx * c + cy * s;
        const double ry = -cx * s + cy * c;
        box.left = std::min(box.left, x + rx);
        box.right = std::max(box.right, x + rx);
        box.top = std::min(box.top, y + ry);
        box.bottom = std::max(box.bottom, y + ry);
    }
    return box;
}

std::optional<Box> hit_box_at(const Instance& instance, double x, double y) {
    const Picture* pic = instance.picture;
    if (pic == nullptr) {
        return std::nullopt;
    }
    return transformed_box(pic->width, pic->height, pic->xorig, pic->yorig, x, y, instance.xscale,
                           instance.yscale, instance.angle);
}

std::optional<Box> hit_box(const Instance& instance) {
    return hit_box_at(instance, instance.x, instance.y);
}

bool point_in_instance(const Instance& instance, double px, double py) {
    const auto box = hit_box(instance);
    return box && point_in_box(*box, px, py);
}

bool overlap(const Instance& a, const Instance& b) {
    const auto ba = hit_box(a);
    const auto bb = hit_box(b);
    return ba && bb && boxes_overlap(*ba, *bb);
}

double distance_to_point(const Instance& instance, double px, double py) {
    const auto box =
        hit_box(instance).value_or(Box{instance.x, instance.y, instance.x, instance.y});
    return box_distance_to_point(box, px, py);
}

}  // namespace rt
