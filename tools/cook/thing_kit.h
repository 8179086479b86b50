#pragma once

#include <cairo.h>

#include <span>
#include <string_view>
#include <vector>

#include "tools/cook/canvas.h"
#include "tools/cook/drawing.h"

namespace cook {

// The toolkit of the things that have no emoji, drawn in the emoji artwork's manner: parts
// filled with a soft shading (lighter towards the upper left, a little darker at the far
// edge), no outlines, soft shines, and marks in tones of a part's own colour.

// A thing named in recipes, drawn from its colours alone.
struct Thing {
    std::string_view name;
    int colours;
    void (*draw)(const Frame&, const Colours&);
};

// The drawings of the things of a table, which must outlive them.
std::vector<Drawing> thing_drawings(std::span<const Thing> things);

// Unit coordinates of a square box: 0, 0 at its top left corner, 1, 1 at its bottom right.
struct Unit {
    Box b;
    double x(double u) const { return b.x + u * b.width; }
    double y(double v) const { return b.y + v * b.height; }
    double s(double d) const { return d * b.width; }
};

// The unit square a thing is drawn on: the frame's centred square, inside a small margin.
Unit unit_of(const Frame& frame);

constexpr rt::Colour leaf_green = rt::rgb(0x558B2F);
constexpr rt::Colour stem_brown = rt::rgb(0x6D4C41);
constexpr rt::Colour eye_black = rt::rgb(0x212121);

// Fills the current path in the colour, softly shaded over the path's extent, and uses it up.
void shaded(cairo_t* cr, rt::Colour colour);
// The current path as a part of the thing: shaded in its colour.
void part(const Frame& frame, rt::Colour colour);
// Fills the current path flat in the colour at the opacity (a mark, a shadow on a part).
void tone(const Frame& frame, rt::Colour colour, double alpha = 1);

// An ellipse in unit coordinates, turned by `turn` degrees, added to the current path.
void oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
          double turn = 0);
// The ellipse as a part of its own.
void filled_oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
                 rt::Colour colour, double turn = 0);
// A soft white highlight of the ellipse's shape.
void shine(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
           double turn = -30);

// A line in unit coordinates through the points, stroked in the colour.
void stroke_line(const Frame& frame, const Unit& u, const std::vector<Point>& points,
                 rt::Colour colour, double width);

// A smooth closed outline through the points (a Catmull-Rom curve), in unit coordinates,
// added to the current path; and the outline as a part of its own.
void smooth_path(cairo_t* cr, const Unit& u, const std::vector<Point>& points);
void smooth_part(const Frame& frame, const Unit& u, const std::vector<Point>& points,
                 rt::Colour colour);

// A long part along a spine of points, `half_widths` across at each (0 for a point), with
// rounded ends: a pod, a stalk, a neck, a leg. The outline is added to the current path;
// `limb` draws it as a part of its own.
void limb_path(cairo_t* cr, const Unit& u, const std::vector<Point>& spine,
               const std::vector<double>& half_widths);
void limb(const Frame& frame, const Unit& u, const std::vector<Point>& spine,
          const std::vector<double>& half_widths, rt::Colour colour);
// The line along the spine at `side` of its half width (-1 one edge, 0 the spine, 1 the
// other edge): a ridge, a stripe, a seam.
std::vector<Point> along(const std::vector<Point>& spine, const std::vector<double>& half_widths,
                         double side);

// A pointed leaf from its base, `length` long, pointing at `angle` degrees (0 up).
void leaf(const Frame& frame, const Unit& u, double bx, double by, double length, double angle,
          rt::Colour colour);

// A round dark eye of radius r with a small glint.
void eye(const Frame& frame, const Unit& u, double cx, double cy, double r);

}  // namespace cook
