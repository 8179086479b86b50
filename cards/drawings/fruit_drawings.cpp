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

void draw_berries(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double a : {-70.0, -35.0, 0.0, 35.0, 70.0}) leaf(f, u, 0.5, 0.2, 0.2, a, leaf_green);
    // Drupelets in rows across an egg-shaped berry, the back rows first.
    for (int row = 0; row < 6; ++row) {
        const double y = 0.3 + row * 0.11;
        const double t = (y - 0.56) / 0.36;
        const double half = 0.34 * std::sqrt(std::max(0.0, 1 - t * t));
        const int count = std::max(1, static_cast<int>(std::lround(2 * half / 0.12)));
        for (int k = 0; k < count; ++k) {
            const double x =
                count == 1 ? 0.5 : 0.5 - half + 0.06 + k * (2 * half - 0.12) / (count - 1);
            filled_oval(f, u, x, y, 0.075, 0.075, c[0]);
            cairo_new_path(f.cr);
            oval(f, u, x - 0.022, y - 0.025, 0.022, 0.018);
            set_colour(f.cr, c[1], 0.9);
            cairo_fill(f.cr);
        }
    }
}

void draw_dragon_fruit(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double a : {-40.0, 0.0, 40.0}) leaf(f, u, 0.5, 0.22, 0.18, a, c[1]);
    filled_oval(f, u, 0.5, 0.56, 0.34, 0.38, c[0]);
    // Scales: pink flames tipped with green, in three rings.
    const double spots[8][3] = {{0.3, 0.45, -50},  {0.7, 0.45, 50},  {0.5, 0.38, 0},
                                {0.27, 0.68, -55}, {0.73, 0.68, 55}, {0.4, 0.62, -20},
                                {0.6, 0.62, 20},   {0.5, 0.82, 0}};
    for (const auto& s : spots) {
        leaf(f, u, s[0], s[1] + 0.08, 0.14, s[2], darker(c[0], 0.08));
        leaf(f, u, s[0] + 0.07 * std::sin(s[2] * pi / 180),
             s[1] + 0.08 - 0.07 * std::cos(s[2] * pi / 180), 0.07, s[2], c[1]);
    }
    shine(f, u, 0.38, 0.36, 0.07, 0.04);
}

void draw_fig(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    stroke_line(f, u, {{0.5, 0.2}, {0.54, 0.08}}, stem_brown, 0.04);
    smooth_part(f, u,
                {{0.5, 0.18},
                 {0.66, 0.36},
                 {0.84, 0.62},
                 {0.72, 0.88},
                 {0.5, 0.93},
                 {0.28, 0.88},
                 {0.16, 0.62},
                 {0.34, 0.36}},
                c[0]);
    for (double x : {0.36, 0.5, 0.64}) {
        stroke_line(f, u, {{0.5, 0.24}, {x, 0.6}, {0.5 + (x - 0.5) * 0.6, 0.88}}, c[1], 0.012);
    }
    shine(f, u, 0.36, 0.52, 0.06, 0.1, 20);
}

void draw_round_fruit(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    stroke_line(f, u, {{0.5, 0.26}, {0.53, 0.1}}, stem_brown, 0.035);
    leaf(f, u, 0.53, 0.14, 0.26, 65, c[1]);
    filled_oval(f, u, 0.5, 0.58, 0.36, 0.34, c[0]);
    // The faint seams that run from top to bottom.
    for (double x : {0.36, 0.64}) {
        cairo_new_path(f.cr);
        cairo_move_to(f.cr, u.x(0.5), u.y(0.26));
        cairo_curve_to(f.cr, u.x(x), u.y(0.4), u.x(x), u.y(0.76), u.x(0.5), u.y(0.91));
        set_colour(f.cr, darker(c[0], 0.15), 0.7);
        cairo_set_line_width(f.cr, u.s(0.012));
        cairo_stroke(f.cr);
    }
    shine(f, u, 0.36, 0.44, 0.08, 0.05);
}

void draw_papaya(const Frame& f, const Colours& c) {
    // Half a papaya, cut lengthwise: the skin, the flesh, and the seeds in its hollow.
    const Unit u = unit_of(f);
    filled_oval(f, u, 0.5, 0.52, 0.44, 0.3, c[1], -25);
    filled_oval(f, u, 0.5, 0.52, 0.39, 0.25, c[0], -25);
    filled_oval(f, u, 0.5, 0.52, 0.2, 0.1, darker(c[0], 0.12), -25);
    for (int k = 0; k < 7; ++k) {
        const double t = -0.15 + k * 0.05;
        const double x = 0.5 + t * std::cos(25 * pi / 180);
        const double y = 0.52 - t * std::sin(25 * pi / 180) + (k % 2 == 0 ? 0.025 : -0.025);
        cairo_new_path(f.cr);
        oval(f, u, x, y, 0.028, 0.028);
        set_colour(f.cr, eye_black);
        cairo_fill(f.cr);
    }
}

void draw_pomegranate(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    // The crown: a short neck ending in five small points.
    cairo_move_to(cr, u.x(0.4), u.y(0.3));
    cairo_line_to(cr, u.x(0.38), u.y(0.14));
    for (int k = 0; k < 5; ++k) {
        cairo_line_to(cr, u.x(0.4 + k * 0.05), u.y(0.2));
        cairo_line_to(cr, u.x(0.425 + k * 0.05), u.y(0.1));
    }
    cairo_line_to(cr, u.x(0.62), u.y(0.14));
    cairo_line_to(cr, u.x(0.6), u.y(0.3));
    cairo_close_path(cr);
    part(f, c[1]);
    filled_oval(f, u, 0.5, 0.6, 0.37, 0.33, c[0]);
    shine(f, u, 0.36, 0.48, 0.08, 0.05);
}

constexpr std::array things{
    Thing{"berries", 2, draw_berries}, Thing{"dragon_fruit", 2, draw_dragon_fruit},
    Thing{"fig", 2, draw_fig},         Thing{"round_fruit", 2, draw_round_fruit},
    Thing{"papaya", 2, draw_papaya},   Thing{"pomegranate", 2, draw_pomegranate},
};

}  // namespace

// The fruits of the talking cards, each in two colours: its body and its leaves, skin or marks.
std::vector<Drawing> fruit_drawings() {
    return from_here(thing_drawings(things));
}

}  // namespace cook
