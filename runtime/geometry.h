#pragma once

#include <optional>

namespace rt {

// An axis-aligned rectangle in room units; edges count as inside.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

bool point_in_rect(double px, double py, double x1, double y1, double x2, double y2);
bool point_in_box(const Box& box, double px, double py);
bool boxes_overlap(const Box& a, const Box& b);
// 0 when the point lies inside the box (edges included).
double box_distance_to_point(const Box& box, double px, double py);

// The hit area of a picture of size w × h with origin (xorig, yorig), scaled about its
// origin, rotated counter-clockwise by angle degrees and placed at (x, y): the
// axis-aligned box around the transformed rectangle. A scale of 0 has no area.
std::optional<Box> transformed_box(double w, double h, double xorig, double yorig, double x,
                                   double y, double xscale, double yscale, double angle);

}  // namespace rt
