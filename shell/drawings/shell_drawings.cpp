#include "shell/drawings/shell_drawings.h"

#include <array>

#include "shell/parts.h"
#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

constexpr std::array shapes{
    Shape{"circle", circle_path}, Shape{"square", square_path}, Shape{"triangle", triangle_path},
    Shape{"star", star_path},     Shape{"heart", heart_path},
};

// Proportions of the frame's smaller side.
constexpr double card_margin = 0.06;
constexpr double card_radius = 0.10;
constexpr Shadow card_shadow{0.045, 0.02, 0.30};

// A large rounded card over a soft shadow, filling the frame but for room for the shadow.
void draw_card(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    cairo_new_path(cr);
    rounded_rectangle_path(cr, frame.box().inset(size * card_margin), size * card_radius);
    paint_shadow(frame, card_shadow.scaled(size));
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    // A faint edge keeps a white card apart from a pale background.
    set_colour(cr, darker(colour, 0.12));
    cairo_set_line_width(cr, size * 0.008);
    cairo_stroke(cr);
}

}  // namespace

std::vector<Drawing> shell_drawings() {
    std::vector<Drawing> all = shape_drawings(shapes);
    all.push_back({"card", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_card(frame, colours[0]);
                   }});
    all.push_back({"sky", 0, [](const Frame& frame, const Colours&, Studio&) { draw_sky(frame); }});
    all.push_back({"title", 0, [](const Frame& frame, const Colours&, Studio& studio) {
                       draw_title(frame, studio);
                   }});
    return from_here(std::move(all));
}

}  // namespace cook

namespace shell {

std::vector<cook::Drawing> Parts::drawings() {
    std::vector<cook::Drawing> all = cook::shell_drawings();
    for (cook::Drawing& d : cook::button_drawings()) all.push_back(std::move(d));
    return all;
}

}  // namespace shell
