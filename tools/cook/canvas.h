#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/colour.h"

namespace cook {

// Owners of cairo objects.
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// A point in the frame's units.
struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle in the frame's units.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double centre_x() const { return x + width / 2; }
    double centre_y() const { return y + height / 2; }
    // The box shrunk by `margin` on every side.
    Box inset(double margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    // The largest square centred in the box.
    Box square() const;
};

// One frame of a picture being drawn: the context has its origin at the frame's top left
// corner and is clipped to it; one unit is one pixel.
struct Frame {
    cairo_t* cr;
    double width;
    double height;

    Box box() const { return {0, 0, width, height}; }
    // The smaller side, what sizes of lines and margins follow.
    double size() const { return width < height ? width : height; }
};

// An image surface the picture's pixels are drawn into; a failure is an error.
Surface make_surface(int width, int height);
Context make_context(cairo_surface_t* surface);
// Writes the columns [left, left + width) of the surface as an RGBA PNG (opaque pictures
// too: the app then holds what it decodes as it is), without row filters and at a low
// compression level: such a file decodes about three times as fast as one squeezed hard,
// for a fifth more bytes.
void write_png(cairo_surface_t* surface, int left, int width, const std::filesystem::path& path);

void set_colour(cairo_t* cr, rt::Colour colour, double alpha = 1);
// The colour mixed with black by `amount` (0 to 1): outlines of a filled shape.
rt::Colour darker(rt::Colour colour, double amount);
// The colour mixed with white by `amount` (0 to 1): the raised parts of a thing.
rt::Colour lighter(rt::Colour colour, double amount);

void rounded_rectangle_path(cairo_t* cr, const Box& box, double radius);
// An ellipse round its centre with radii rx and ry, turned by `turn` degrees, added to the
// current path as a sub-path of its own.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0);

// Fills the current path in the colour, then strokes it `width` wide with round joins in the
// colour darkened by `darkening`: a flat part with its outline. The path is used up.
void fill_and_outline(cairo_t* cr, rt::Colour colour, double width, double darkening = 0.3);
// Strokes the current path in the colour `width` wide, in dashes `dash` long with round caps
// and `gap` between them, as the edge of a place still to fill; then lines are solid again.
// The path is used up.
void dashed_outline(cairo_t* cr, rt::Colour colour, double width, double dash, double gap);
// A line through the points, stroked in the colour `width` wide with round caps and joins.
void stroke_through(cairo_t* cr, const std::vector<Point>& points, rt::Colour colour, double width);

// How a soft shadow falls: its blur radius, its drop below the shape and its darkness.
struct Shadow {
    double blur;
    double drop;
    double alpha;

    // A shadow given in proportions of a size, in units of that size.
    Shadow scaled(double size) const { return {blur * size, drop * size, alpha}; }
};
// The soft shadow a shape casts: the current path is filled as a blurred, dropped
// silhouette; the path stays for the shape itself to be drawn over it.
void paint_shadow(const Frame& frame, const Shadow& shadow);

}  // namespace cook
