#pragma once

#include <optional>

namespace rt {

class Instance;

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

// A straight line from (x1, y1) to (x2, y2).
struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// The part of the segment inside the box, its ends kept exact where they lie inside and in
// the box whatever the rounding; none when the segment misses the box or spans more than a
// double can measure.
std::optional<Segment> clip_segment(const Segment& segment, const Box& box);
// A room of width × height grown by `margin` on every side: where a round dot of that radius
// can still show.
Box room_box(double width, double height, double margin);

// The hit area of a picture of size w × h with origin (xorig, yorig), scaled about its
// origin, rotated counter-clockwise by angle degrees and placed at (x, y): the
// axis-aligned box around the transformed rectangle. A scale of 0 has no area.
std::optional<Box> transformed_box(double w, double h, double xorig, double yorig, double x,
                                   double y, double xscale, double yscale, double angle);

// Hit areas of instances: the picture's box, scaled about its origin and rotated by the
// instance's angle, as the axis-aligned box around that. None without a picture or at a
// scale of 0.
std::optional<Box> hit_box(const Instance& instance);
// The hit area the instance would have with its origin at (x, y).
std::optional<Box> hit_box_at(const Instance& instance, double x, double y);
bool point_in_instance(const Instance& instance, double px, double py);
bool overlap(const Instance& a, const Instance& b);
// From the hit area to the point, 0 inside; without a hit area, from its position.
double distance_to_point(const Instance& instance, double px, double py);

}  // namespace rt
