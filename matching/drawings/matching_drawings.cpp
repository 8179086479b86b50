#include <cairo.h>

#include <array>

#include "matching/parts.h"
#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

void parallelogram_path(cairo_t* cr, const Box& b) {
    const auto x = [&](double u) { return b.x + u * b.width; };
    const auto y = [&](double v) { return b.y + v * b.height; };
    cairo_move_to(cr, x(0.24), y(0.24));
    cairo_line_to(cr, x(1.0), y(0.24));
    cairo_line_to(cr, x(0.76), y(0.76));
    cairo_line_to(cr, x(0.0), y(0.76));
    cairo_close_path(cr);
}

void polygon_5(cairo_t* cr, const Box& b) {
    polygon_path(cr, b, 5);
}
void polygon_6(cairo_t* cr, const Box& b) {
    polygon_path(cr, b, 6);
}
void polygon_7(cairo_t* cr, const Box& b) {
    polygon_path(cr, b, 7);
}
void polygon_8(cairo_t* cr, const Box& b) {
    polygon_path(cr, b, 8);
}

// The one shape of the shadows that no other part draws.
constexpr std::array shapes{Shape{"parallelogram", parallelogram_path}};

// The shadows of the sixteen shapes, each drawn on the path of its piece's drawing.
constexpr std::array silhouettes{
    Shape{"silhouette_arrow", arrow_path},
    Shape{"silhouette_cross", cross_path},
    Shape{"silhouette_circle", circle_path},
    Shape{"silhouette_crescent", crescent_path},
    Shape{"silhouette_oval", oval_path},
    Shape{"silhouette_hexagon", polygon_6},
    Shape{"silhouette_heptagon", polygon_7},
    Shape{"silhouette_heart", heart_path},
    Shape{"silhouette_rectangle", rectangle_path},
    Shape{"silhouette_parallelogram", parallelogram_path},
    Shape{"silhouette_pentagon", polygon_5},
    Shape{"silhouette_octagon", polygon_8},
    Shape{"silhouette_star", star_path},
    Shape{"silhouette_rhombus", rhombus_path},
    Shape{"silhouette_square", square_path},
    Shape{"silhouette_triangle", triangle_path},
};

// A number slot: a hollow in its panel, darker than the panel round it, edged by a dashed
// line in the colour, where a card fits.
void draw_number_slot(const Frame& frame, rt::Colour edge) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    const Box hollow = frame.box().inset(size * 0.04);
    cairo_new_path(cr);
    rounded_rectangle_path(cr, hollow, size * 0.1);
    set_colour(cr, rt::Colour{0, 0, 0}, 0.22);
    cairo_fill_preserve(cr);
    dashed_outline(cr, edge, size * 0.025, size * 0.07, size * 0.05);
}

}  // namespace

}  // namespace cook

namespace matching {

std::vector<cook::Drawing> MatchingParts::drawings() {
    using namespace cook;
    std::vector<Drawing> all = shape_drawings(shapes);
    for (Drawing& d : silhouette_drawings(silhouettes)) all.push_back(std::move(d));
    all.push_back({"number_slot", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_number_slot(frame, colours[0]);
                   }});
    return from_here(std::move(all));
}

}  // namespace matching
