#pragma once

#include <cairo.h>

#include <span>
#include <string_view>
#include <vector>

#include "tools/cook/canvas.h"
#include "tools/cook/drawing.h"

namespace cook {

// The outlines of the shapes, each fitted to a square box and added to the current path as
// a closed sub-path, for any drawing to fill or stroke.
void circle_path(cairo_t* cr, const Box& box);
void square_path(cairo_t* cr, const Box& box);
void triangle_path(cairo_t* cr, const Box& box);
void star_path(cairo_t* cr, const Box& box);
void heart_path(cairo_t* cr, const Box& box);
void oval_path(cairo_t* cr, const Box& box);
void rectangle_path(cairo_t* cr, const Box& box);
void rhombus_path(cairo_t* cr, const Box& box);
void cross_path(cairo_t* cr, const Box& box);
// An arrow pointing right: a shaft and a head.
void arrow_path(cairo_t* cr, const Box& box);
// A crescent moon opening to the right: a disc less a disc moved right.
void crescent_path(cairo_t* cr, const Box& box);
// A regular polygon of n corners, standing centred in the box.
void polygon_path(cairo_t* cr, const Box& box, int n);

// The shapes' look: fills the current path in the colour with a darker outline, over a soft
// shadow.
void fill_as_shape(const Frame& frame, rt::Colour colour);

// A shape named in recipes, drawn in one colour in the shapes' look, inside a margin of the
// frame's centred square.
struct Shape {
    std::string_view name;
    void (*path)(cairo_t*, const Box&);
};

// The drawings of the shapes of a table, which must outlive them.
std::vector<Drawing> shape_drawings(std::span<const Shape> shapes);
// The same shapes as flat, see-through silhouettes in one colour: each the very outline of
// the shape that shape_drawings draws in the same frame, its outline included, without a
// shadow.
std::vector<Drawing> silhouette_drawings(std::span<const Shape> shapes);

}  // namespace cook
