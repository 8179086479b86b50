#pragma once

#include <cairo.h>

#include "tools/cook/canvas.h"

namespace cook {

// The outlines of the shapes, each fitted to a square box and added to the current path as
// a closed sub-path, for any drawing to fill or stroke.
void circle_path(cairo_t* cr, const Box& box);
void square_path(cairo_t* cr, const Box& box);
void triangle_path(cairo_t* cr, const Box& box);
void star_path(cairo_t* cr, const Box& box);
void heart_path(cairo_t* cr, const Box& box);

}  // namespace cook
