#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/shape_paths.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// Birds, side on, facing right.
void bird_body(const Frame& f, const Unit& u, rt::Colour body, rt::Colour wing, rt::Colour beak,
               double beak_length) {
    cairo_t* cr = f.cr;
    stroke_line(f, u, {{0.44, 0.72}, {0.42, 0.88}, {0.38, 0.9}}, rt::rgb(0xF9A825), 0.025);
    stroke_line(f, u, {{0.54, 0.72}, {0.54, 0.88}, {0.5, 0.9}}, rt::rgb(0xF9A825), 0.025);
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.26), u.y(0.52));
    cairo_line_to(cr, u.x(0.04), u.y(0.42));
    cairo_line_to(cr, u.x(0.08), u.y(0.62));
    cairo_close_path(cr);
    part(f, darker(body, 0.1));
    filled_oval(f, u, 0.46, 0.56, 0.28, 0.2, body, -10);
    filled_oval(f, u, 0.7, 0.36, 0.14, 0.14, body);
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.81), u.y(0.32));
    cairo_line_to(cr, u.x(0.83 + beak_length), u.y(0.37));
    cairo_line_to(cr, u.x(0.81), u.y(0.41));
    cairo_close_path(cr);
    part(f, beak);
    filled_oval(f, u, 0.4, 0.54, 0.18, 0.1, wing, -15);
    eye(f, u, 0.73, 0.33, 0.035);
}

void draw_bird(const Frame& f, const Colours& c) {
    bird_body(f, unit_of(f), c[0], c[1], c[2], 0.1);
}

void draw_woodpecker(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    bird_body(f, u, c[0], lighter(c[0], 0.15), rt::rgb(0x5D4037), 0.16);
    for (double x : {0.3, 0.38, 0.46}) {
        filled_oval(f, u, x, 0.53, 0.022, 0.022, rt::white);  // the spotted wing
    }
    cairo_new_path(f.cr);
    cairo_arc(f.cr, u.x(0.68), u.y(0.31), u.s(0.1), pi, 1.9 * pi);
    cairo_close_path(f.cr);
    part(f, c[1]);
}

void draw_ostrich(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const rt::Colour skin = c[1];
    stroke_line(f, u, {{0.42, 0.6}, {0.38, 0.78}, {0.42, 0.96}}, skin, 0.04);
    stroke_line(f, u, {{0.52, 0.6}, {0.56, 0.78}, {0.52, 0.96}}, skin, 0.04);
    stroke_line(f, u, {{0.6, 0.5}, {0.66, 0.3}, {0.66, 0.14}}, darker(skin, 0.3), 0.075);
    stroke_line(f, u, {{0.6, 0.5}, {0.66, 0.3}, {0.66, 0.14}}, skin, 0.05);
    filled_oval(f, u, 0.68, 0.12, 0.07, 0.06, skin);
    cairo_new_path(f.cr);
    cairo_move_to(f.cr, u.x(0.74), u.y(0.1));
    cairo_line_to(f.cr, u.x(0.84), u.y(0.13));
    cairo_line_to(f.cr, u.x(0.74), u.y(0.16));
    cairo_close_path(f.cr);
    part(f, rt::rgb(0xF9A825));
    eye(f, u, 0.69, 0.11, 0.02);
    for (double x : {0.16, 0.22}) filled_oval(f, u, x, 0.44, 0.1, 0.07, rt::white, -30);
    filled_oval(f, u, 0.46, 0.5, 0.26, 0.17, c[0]);
    filled_oval(f, u, 0.42, 0.48, 0.14, 0.08, lighter(c[0], 0.25), -10);
}

void draw_dragonfly(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double side : {-1.0, 1.0}) {
        for (int pair = 0; pair < 2; ++pair) {
            cairo_new_path(f.cr);
            oval(f, u, 0.5 + side * 0.24, 0.3 + pair * 0.12, 0.24, 0.06,
                 side * (pair == 0 ? -8 : 12));
            set_colour(f.cr, c[1], 0.85);
            cairo_fill_preserve(f.cr);
            set_colour(f.cr, darker(c[1], 0.35));
            cairo_set_line_width(f.cr, f.size() * 0.01);
            cairo_stroke(f.cr);
        }
    }
    cairo_new_path(f.cr);
    rounded_rectangle_path(f.cr, {u.x(0.47), u.y(0.36), u.s(0.06), u.s(0.6)}, u.s(0.03));
    part(f, c[0]);
    filled_oval(f, u, 0.5, 0.32, 0.06, 0.09, c[0]);
    filled_oval(f, u, 0.5, 0.18, 0.08, 0.06, c[0]);
    for (double x : {0.45, 0.55}) filled_oval(f, u, x, 0.16, 0.04, 0.04, darker(c[0], 0.4));
}

// Sea animals.
void draw_jellyfish(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double x : {0.26, 0.38, 0.5, 0.62, 0.74}) {
        stroke_line(f, u,
                    {{x, 0.5}, {x + 0.04, 0.62}, {x - 0.03, 0.74}, {x + 0.03, 0.86}, {x, 0.95}},
                    c[1], 0.025);
    }
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_arc(cr, u.x(0.5), u.y(0.5), u.s(0.36), pi, 2 * pi);
    // A scalloped hem of five small arcs.
    for (int k = 0; k < 5; ++k) {
        const double x = 0.86 - 0.072 - k * 0.144;
        cairo_arc(cr, u.x(x), u.y(0.5), u.s(0.072), 0, pi);
    }
    cairo_close_path(cr);
    part(f, c[0]);
    for (double x : {0.4, 0.6}) filled_oval(f, u, x, 0.38, 0.03, 0.04, eye_black);
    shine(f, u, 0.34, 0.26, 0.07, 0.04);
}

void draw_seahorse(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    filled_oval(f, u, 0.36, 0.5, 0.07, 0.11, c[1], 15);  // the back fin
    // The tail curls under the body: a thick line outlined by a wider, darker one.
    const std::vector<Point> tail{{0.5, 0.72},  {0.5, 0.86},  {0.44, 0.93},
                                  {0.37, 0.89}, {0.39, 0.82}, {0.45, 0.84}};
    stroke_line(f, u, tail, darker(c[0], 0.3), 0.1);
    stroke_line(f, u, tail, c[0], 0.065);
    smooth_part(f, u,
                {{0.86, 0.22},
                 {0.72, 0.27},
                 {0.63, 0.31},
                 {0.65, 0.44},
                 {0.66, 0.57},
                 {0.6, 0.7},
                 {0.52, 0.78},
                 {0.44, 0.74},
                 {0.38, 0.6},
                 {0.37, 0.42},
                 {0.42, 0.25},
                 {0.48, 0.11},
                 {0.58, 0.07},
                 {0.7, 0.16}},
                c[0]);
    for (double y : {0.4, 0.47, 0.54, 0.61}) {
        stroke_line(f, u, {{0.56, y}, {0.63, y + 0.015}}, c[1], 0.018);  // the ridged belly
    }
    eye(f, u, 0.58, 0.16, 0.035);
}

void draw_starfish(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    star_path(cr, u.b);
    // A thick stroke in the body's own colour rounds the points.
    set_colour(cr, darker(c[0], 0.3));
    cairo_set_line_width(cr, f.size() * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, c[0]);
    cairo_set_line_width(cr, f.size() * 0.055);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    const double cy = 0.5 + 0.5 * (1 - std::cos(pi / 5)) / 2;
    for (int arm = 0; arm < 5; ++arm) {
        const double a = -pi / 2 + arm * 2 * pi / 5;
        for (double r : {0.14, 0.26, 0.36}) {
            cairo_new_path(cr);
            oval(f, u, 0.5 + r * std::cos(a), cy + r * std::sin(a), 0.022, 0.022);
            set_colour(cr, c[1]);
            cairo_fill(cr);
        }
    }
}

constexpr std::array things{
    Thing{"bird", 3, draw_bird},           Thing{"woodpecker", 2, draw_woodpecker},
    Thing{"ostrich", 2, draw_ostrich},     Thing{"dragonfly", 2, draw_dragonfly},
    Thing{"jellyfish", 2, draw_jellyfish}, Thing{"seahorse", 2, draw_seahorse},
    Thing{"starfish", 2, draw_starfish},
};

}  // namespace

// The animals of the talking cards, each in a body colour and that of its marks, fins or wings
// (the bird's also its beak).
std::vector<Drawing> animal_drawings() {
    return from_here(thing_drawings(things));
}

}  // namespace cook
