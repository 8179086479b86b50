#include <array>
#include <numbers>
#include <string_view>

#include "shell/drawings/shell_drawings.h"

namespace cook {

namespace {

// Positions and sizes are proportions of the frame: x and y of the width and height,
// size of the height.
struct Numeral {
    std::string_view text;
    double x;
    double y;
    double size;
    double degrees;
    rt::Colour colour;
};

constexpr std::array numerals{
    Numeral{"1", 0.10, 0.24, 0.34, -12, rt::rgb(0xE53935)},
    Numeral{"2", 0.89, 0.22, 0.32, 10, rt::rgb(0xFB8C00)},
    Numeral{"3", 0.11, 0.80, 0.32, 8, rt::rgb(0x43A047)},
    Numeral{"4", 0.89, 0.79, 0.34, -9, rt::rgb(0x8E24AA)},
    Numeral{"5", 0.50, 0.86, 0.22, 4, rt::rgb(0x1E88E5)},
};

// Soft pale discs behind everything, so that the sky is not flat.
struct Bubble {
    double x;
    double y;
    double radius;
};

constexpr std::array bubbles{
    Bubble{0.22, 0.10, 0.16}, Bubble{0.75, 0.06, 0.10}, Bubble{0.30, 0.95, 0.12},
    Bubble{0.70, 0.92, 0.18}, Bubble{0.97, 0.50, 0.14}, Bubble{0.02, 0.52, 0.11},
};

constexpr rt::Colour sky_top = rt::rgb(0x7FD3FF);
constexpr rt::Colour sky_bottom = rt::rgb(0xD4F1FF);
constexpr rt::Colour ink = rt::rgb(0x1A2A6C);

}  // namespace

void draw_sky(const Frame& frame) {
    cairo_t* cr = frame.cr;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, frame.height);
    const auto stop = [gradient](double at, rt::Colour c) {
        cairo_pattern_add_color_stop_rgb(gradient, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, sky_top);
    stop(1, sky_bottom);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    set_colour(cr, rt::white, 0.35);
    for (const Bubble& bubble : bubbles) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, bubble.x * frame.width, bubble.y * frame.height, bubble.radius * frame.height,
                  0, 2 * std::numbers::pi);
    }
    cairo_fill(cr);
}

namespace {

// A big tilted numeral in Andika with a white edge and a soft shadow.
void draw_numeral(const Frame& frame, const Numeral& numeral, const Typeface& typeface) {
    cairo_t* cr = frame.cr;
    const double size = numeral.size * frame.height;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, numeral.x * frame.width, numeral.y * frame.height);
    cairo_rotate(cr, numeral.degrees * std::numbers::pi / 180);
    text_path(cr, typeface, numeral.text, {-size, -size / 2, 2 * size, size});
    // The path outlives the turn: it is kept in the frame's own units.
    cairo_restore(cr);
    paint_shadow(frame, {size * 0.04, size * 0.03, 0.3});
    set_colour(cr, rt::white);
    cairo_set_line_width(cr, size * 0.07);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, numeral.colour);
    cairo_fill(cr);
}

// The name on a large white card in the middle.
void draw_name(const Frame& frame, const Typeface& typeface) {
    cairo_t* cr = frame.cr;
    const Box card{frame.width * 0.2, frame.height * 0.33, frame.width * 0.6, frame.height * 0.34};
    cairo_new_path(cr);
    rounded_rectangle_path(cr, card, card.height * 0.3);
    paint_shadow(frame, {frame.height * 0.03, frame.height * 0.015, 0.3});
    set_colour(cr, rt::white);
    cairo_fill(cr);
    set_text(cr, typeface, "Little Numbers", card.inset(card.height * 0.2), ink);
}

}  // namespace

void draw_title(const Frame& frame, Studio& studio) {
    draw_sky(frame);
    for (const Numeral& numeral : numerals) draw_numeral(frame, numeral, studio.bold());
    draw_name(frame, studio.bold());
}

}  // namespace cook
