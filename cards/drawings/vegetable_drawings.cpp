#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

void draw_root(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double a : {-35.0, 0.0, 35.0}) leaf(f, u, 0.5, 0.4, 0.34, a, c[1]);
    stroke_line(f, u, {{0.5, 0.75}, {0.52, 0.86}, {0.5, 0.97}}, darker(c[0], 0.1), 0.02);
    smooth_part(f, u,
                {{0.5, 0.36},
                 {0.72, 0.44},
                 {0.76, 0.6},
                 {0.62, 0.76},
                 {0.5, 0.84},
                 {0.38, 0.76},
                 {0.24, 0.6},
                 {0.28, 0.44}},
                c[0]);
    shine(f, u, 0.38, 0.5, 0.06, 0.04);
}

void draw_cabbage(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // Outer leaves cupping a round head, its veins fanning up from the stalk.
    filled_oval(f, u, 0.27, 0.6, 0.2, 0.3, c[1], -35);
    filled_oval(f, u, 0.73, 0.6, 0.2, 0.3, c[1], 35);
    filled_oval(f, u, 0.5, 0.52, 0.33, 0.32, c[0]);
    for (double x : {0.26, 0.38, 0.5, 0.62, 0.74}) {
        stroke_line(f, u, {{0.5, 0.84}, {0.5 + (x - 0.5) * 0.8, 0.55}, {x, 0.3}},
                    lighter(c[0], 0.55), 0.018);
    }
    shine(f, u, 0.36, 0.34, 0.06, 0.035);
}

void draw_chayote(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    smooth_part(f, u,
                {{0.5, 0.14},
                 {0.66, 0.3},
                 {0.82, 0.58},
                 {0.72, 0.86},
                 {0.5, 0.92},
                 {0.28, 0.86},
                 {0.18, 0.58},
                 {0.34, 0.3}},
                c[0]);
    for (double x : {0.34, 0.5, 0.66}) {
        stroke_line(f, u, {{0.5, 0.2}, {x, 0.55}, {0.5 + (x - 0.5) * 0.5, 0.88}}, c[1], 0.014);
    }
    shine(f, u, 0.36, 0.5, 0.05, 0.09, 15);
}

// A long pod from its stem end (top left) to its tip (bottom right), narrowing to the tip.
void pod(const Frame& f, const Unit& u, rt::Colour body, double width) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.26), u.y(0.22));
    cairo_curve_to(cr, u.x(0.26 + width), u.y(0.22 - width * 0.4), u.x(0.8), u.y(0.5), u.x(0.78),
                   u.y(0.9));
    cairo_curve_to(cr, u.x(0.7), u.y(0.62), u.x(0.4), u.y(0.5), u.x(0.2), u.y(0.32));
    cairo_close_path(cr);
    part(f, body);
}

void draw_chilli(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    pod(f, u, c[0], 0.18);
    filled_oval(f, u, 0.24, 0.26, 0.07, 0.05, c[1], 40);
    stroke_line(f, u, {{0.22, 0.24}, {0.16, 0.14}, {0.2, 0.06}}, c[1], 0.035);
    shine(f, u, 0.45, 0.36, 0.1, 0.025, 30);
}

void draw_okra(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    pod(f, u, c[0], 0.22);
    // Its ridges run from the cap to the tip.
    stroke_line(f, u, {{0.27, 0.27}, {0.5, 0.42}, {0.7, 0.64}, {0.78, 0.88}}, c[1], 0.012);
    stroke_line(f, u, {{0.3, 0.23}, {0.56, 0.36}, {0.74, 0.6}}, c[1], 0.012);
    filled_oval(f, u, 0.24, 0.26, 0.08, 0.06, c[1], 40);
    stroke_line(f, u, {{0.2, 0.22}, {0.12, 0.14}}, c[1], 0.035);
}

// A button mushroom, as sold to eat: a brown cap over a pale stem.
void draw_mushroom(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.38), u.y(0.46), u.s(0.24), u.s(0.42)}, u.s(0.08));
    part(f, c[1]);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, u.x(0.5), u.y(0.52));
    cairo_scale(cr, u.s(0.4), u.s(0.36));
    cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
    cairo_restore(cr);
    cairo_curve_to(cr, u.x(0.9), u.y(0.6), u.x(0.1), u.y(0.6), u.x(0.1), u.y(0.52));
    cairo_close_path(cr);
    part(f, c[0]);
    shine(f, u, 0.36, 0.3, 0.08, 0.04);
}

void draw_pumpkin(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    stroke_line(f, u, {{0.5, 0.32}, {0.52, 0.2}, {0.6, 0.14}}, c[1], 0.06);
    for (double x : {0.26, 0.74, 0.38, 0.62}) filled_oval(f, u, x, 0.6, 0.2, 0.28, c[0]);
    filled_oval(f, u, 0.5, 0.6, 0.17, 0.29, c[0]);
    shine(f, u, 0.46, 0.46, 0.03, 0.08, 0);
}

void draw_ginger(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const double knobs[5][5] = {{0.5, 0.6, 0.34, 0.16, -10},
                                {0.24, 0.46, 0.12, 0.16, -30},
                                {0.46, 0.4, 0.1, 0.14, 10},
                                {0.72, 0.42, 0.12, 0.16, 35},
                                {0.82, 0.66, 0.1, 0.09, 0}};
    for (const auto& k : knobs) filled_oval(f, u, k[0], k[1], k[2], k[3], c[0], k[4]);
    for (const auto& k : knobs) {
        stroke_line(f, u, {{k[0] - k[2] * 0.5, k[1] - 0.01}, {k[0] - k[2] * 0.3, k[1] + 0.04}},
                    c[1], 0.012);
    }
}

void draw_bitter_gourd(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    filled_oval(f, u, 0.5, 0.52, 0.42, 0.15, c[0], 40);
    // Its warty skin: rows of small bumps along the gourd.
    for (int row = -1; row <= 1; ++row) {
        for (int k = -4; k <= 4; ++k) {
            const double t = k * 0.08;
            const double x =
                0.5 + t * std::cos(40 * pi / 180) - row * 0.06 * std::sin(40 * pi / 180);
            const double y =
                0.52 + t * std::sin(40 * pi / 180) + row * 0.06 * std::cos(40 * pi / 180);
            if (std::abs(k) == 4 && row != 0) continue;
            filled_oval(f, u, x, y, 0.03, 0.03, lighter(c[0], 0.25));
        }
    }
    stroke_line(f, u, {{0.2, 0.26}, {0.12, 0.16}}, c[1], 0.035);
}

void draw_cauliflower(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double a : {-60.0, -25.0, 25.0, 60.0}) leaf(f, u, 0.5, 0.9, 0.5, a, c[1]);
    const double florets[9][3] = {{0.5, 0.52, 0.16},  {0.3, 0.56, 0.13},  {0.7, 0.56, 0.13},
                                  {0.38, 0.38, 0.13}, {0.62, 0.38, 0.13}, {0.5, 0.28, 0.12},
                                  {0.24, 0.42, 0.1},  {0.76, 0.42, 0.1},  {0.5, 0.66, 0.12}};
    for (const auto& fl : florets) filled_oval(f, u, fl[0], fl[1], fl[2], fl[2] * 0.92, c[0]);
}

void draw_celery(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double x : {0.3, 0.42, 0.58, 0.7}) {
        for (double a : {-25.0, 25.0}) leaf(f, u, x, 0.3, 0.16, a, c[1]);
    }
    cairo_t* cr = f.cr;
    for (double x : {0.34, 0.66, 0.44, 0.56}) {
        cairo_new_path(cr);
        rounded_rectangle_path(cr, {u.x(x - 0.06), u.y(0.28), u.s(0.12), u.s(0.66)}, u.s(0.05));
        part(f, c[0]);
        stroke_line(f, u, {{x, 0.32}, {x, 0.9}}, darker(c[0], 0.18), 0.01);
    }
}

constexpr std::array things{
    Thing{"root", 2, draw_root},
    Thing{"cabbage", 2, draw_cabbage},
    Thing{"chayote", 2, draw_chayote},
    Thing{"chilli", 2, draw_chilli},
    Thing{"okra", 2, draw_okra},
    Thing{"pumpkin", 2, draw_pumpkin},
    Thing{"mushroom", 2, draw_mushroom},
    Thing{"ginger", 2, draw_ginger},
    Thing{"bitter_gourd", 2, draw_bitter_gourd},
    Thing{"cauliflower", 2, draw_cauliflower},
    Thing{"celery", 2, draw_celery},
};

}  // namespace

// The vegetables of the talking cards, each in two colours: its body and its leaves, stem or
// marks.
std::vector<Drawing> vegetable_drawings() {
    return from_here(thing_drawings(things));
}

}  // namespace cook
