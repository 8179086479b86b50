#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// A drop-shaped fruit, narrow at its stalk end (top) and round below, about its middle.
std::vector<Point> drop(double cx, double top, double bottom, double half) {
    const double h = bottom - top;
    return {{cx, top},
            {cx + half * 0.45, top + h * 0.2},
            {cx + half * 0.95, top + h * 0.58},
            {cx + half * 0.7, top + h * 0.9},
            {cx, bottom},
            {cx - half * 0.7, top + h * 0.9},
            {cx - half * 0.95, top + h * 0.58},
            {cx - half * 0.45, top + h * 0.2}};
}

// The outline scaled about a point: the inner rings of a cut fruit.
std::vector<Point> scaled(const std::vector<Point>& outline, double cx, double cy, double k) {
    std::vector<Point> out;
    for (const Point& p : outline) out.push_back({cx + (p.x - cx) * k, cy + (p.y - cy) * k});
    return out;
}

// Berries of drupelets, each lit on its upper left, in rows over a dome: a raspberry or a
// blackberry, under its green sepals.
void draw_berries(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    limb(f, u, {{0.5, 0.16}, {0.52, 0.04}}, {0.02, 0.015}, leaf_green);
    for (int row = 0; row < 7; ++row) {
        const double y = 0.28 + row * 0.095;
        const double t = (y - 0.56) / 0.4;
        const double half = 0.36 * std::sqrt(std::max(0.0, 1 - t * t));
        const int count = std::max(1, static_cast<int>(std::lround(2 * half / 0.115)));
        for (int k = 0; k < count; ++k) {
            const double x =
                count == 1 ? 0.5 : 0.5 - half + 0.06 + k * (2 * half - 0.12) / (count - 1);
            filled_oval(f, u, x, y, 0.068, 0.068, c[0]);
            cairo_new_path(f.cr);
            oval(f, u, x - 0.022, y - 0.024, 0.02, 0.015, -30);
            tone(f, c[1], 0.9);
        }
    }
    for (double a : {-75.0, -40.0, 0.0, 40.0, 75.0}) leaf(f, u, 0.5, 0.2, 0.16, a, leaf_green);
}

// A dragon fruit, pink with green-tipped scales, and a half of one: white flesh full of
// little black seeds.
void draw_dragon_fruit(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    filled_oval(f, u, 0.62, 0.44, 0.3, 0.36, c[0], 20);
    // Its scales: pink flames lying on its skin, their green tips curling out.
    const double scales[8][2] = {{0.5, 0.3},   {0.66, 0.22}, {0.8, 0.34},  {0.82, 0.54},
                                 {0.72, 0.66}, {0.6, 0.42},  {0.72, 0.48}, {0.48, 0.5}};
    for (const auto& s : scales) {
        const double a = std::atan2(s[0] - 0.62, 0.44 - s[1]) * 180 / pi;
        leaf(f, u, s[0], s[1], 0.2, a, lighter(c[0], 0.12));
        const double r = a * pi / 180;
        leaf(f, u, s[0] + 0.15 * std::sin(r), s[1] - 0.15 * std::cos(r), 0.08, a + 25, c[1]);
    }
    shine(f, u, 0.52, 0.24, 0.08, 0.035, -20);
    // The half, cut lengthwise, in front.
    filled_oval(f, u, 0.34, 0.66, 0.28, 0.24, c[0], -15);
    filled_oval(f, u, 0.34, 0.66, 0.24, 0.2, rt::rgb(0xFAFAF5), -15);
    for (int k = 0; k < 40; ++k) {
        const double a = k * 2.4;
        const double r = 0.19 * std::sqrt((k + 0.5) / 40.0);
        filled_oval(f, u, 0.34 + r * std::cos(a), 0.66 + r * 0.8 * std::sin(a), 0.009, 0.009,
                    eye_black);
    }
}

// A fig, purple and drop-shaped, and a half of one: a white rim round its red flesh and
// golden seeds.
void draw_fig(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    limb(f, u, {{0.66, 0.14}, {0.68, 0.04}}, {0.025, 0.02}, leaf_green);
    smooth_part(f, u, drop(0.66, 0.1, 0.76, 0.26), c[0]);
    shine(f, u, 0.58, 0.44, 0.04, 0.1, 15);
    // The half, its cut face to us.
    const std::vector<Point> half = drop(0.36, 0.34, 0.96, 0.26);
    smooth_part(f, u, half, c[0]);
    smooth_part(f, u, scaled(half, 0.36, 0.7, 0.88), rt::rgb(0xF3E5E0));
    const std::vector<Point> flesh = scaled(half, 0.36, 0.72, 0.72);
    smooth_part(f, u, flesh, rt::rgb(0xD84343));
    for (int k = 0; k < 26; ++k) {
        const double a = k * 2.4;
        const double r = 0.15 * std::sqrt((k + 0.5) / 26.0);
        filled_oval(f, u, 0.36 + r * 0.9 * std::cos(a), 0.74 + r * std::sin(a), 0.012, 0.008,
                    rt::rgb(0xFFE082), a * 180 / pi);
    }
    cairo_new_path(f.cr);
    smooth_path(f.cr, u, scaled(half, 0.36, 0.72, 0.3));
    tone(f, rt::rgb(0xF8BBD0), 0.6);
}

// Gooseberries: three round pale green berries, their fine veins running from top to
// bottom, on a twig with a leaf.
void draw_gooseberry(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    stroke_line(f, u, {{0.5, 0.06}, {0.5, 0.22}, {0.3, 0.36}}, stem_brown, 0.02);
    stroke_line(f, u, {{0.5, 0.22}, {0.72, 0.4}}, stem_brown, 0.02);
    stroke_line(f, u, {{0.5, 0.22}, {0.52, 0.5}}, stem_brown, 0.02);
    leaf(f, u, 0.5, 0.12, 0.28, 70, c[1]);
    for (const auto& [x, y, r] :
         {std::tuple{0.28, 0.58, 0.2}, std::tuple{0.72, 0.6, 0.2}, std::tuple{0.5, 0.74, 0.22}}) {
        filled_oval(f, u, x, y, r, r * 0.95, c[0]);
        cairo_t* cr = f.cr;
        for (double k : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
            cairo_new_path(cr);
            cairo_move_to(cr, u.x(x), u.y(y - r * 0.95));
            cairo_curve_to(cr, u.x(x + k * r * 1.3), u.y(y - r * 0.5), u.x(x + k * r * 1.3),
                           u.y(y + r * 0.5), u.x(x), u.y(y + r * 0.95));
            set_colour(cr, lighter(c[0], 0.45), 0.8);
            cairo_set_line_width(cr, u.s(0.008));
            cairo_stroke(cr);
        }
        shine(f, u, x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.14);
        filled_oval(f, u, x, y + r * 0.92, 0.016, 0.012, stem_brown);
    }
}

// Two plums, dark and egg-shaped with a seam down one side and a dusty bloom, on a stalk
// with a leaf.
void draw_plum(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (const auto& [x, y, r, turn] :
         {std::tuple{0.68, 0.52, 0.24, 15.0}, std::tuple{0.4, 0.62, 0.3, -10.0}}) {
        filled_oval(f, u, x, y, r * 0.92, r, c[0], turn);
        cairo_t* cr = f.cr;
        cairo_new_path(cr);
        cairo_move_to(cr, u.x(x + r * 0.1), u.y(y - r * 0.95));
        cairo_curve_to(cr, u.x(x + r * 0.5), u.y(y - r * 0.3), u.x(x + r * 0.5), u.y(y + r * 0.4),
                       u.x(x + r * 0.15), u.y(y + r * 0.95));
        set_colour(cr, darker(c[0], 0.3), 0.7);
        cairo_set_line_width(cr, u.s(0.014));
        cairo_stroke(cr);
        cairo_new_path(cr);
        oval(f, u, x - r * 0.1, y - r * 0.05, r * 0.7, r * 0.75, turn);
        tone(f, rt::rgb(0xD1C4E9), 0.14);  // the bloom
        shine(f, u, x - r * 0.4, y - r * 0.45, r * 0.18, r * 0.1);
    }
    limb(f, u, {{0.42, 0.34}, {0.46, 0.2}, {0.52, 0.12}}, {0.018, 0.016, 0.014}, stem_brown);
    leaf(f, u, 0.5, 0.16, 0.3, 60, c[1]);
}

// A nectarine: round and smooth, its red blush over a golden ground, glossy where the
// light falls, with the crease down one side and a short stalk with a leaf.
void draw_nectarine(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const double cx = 0.5, cy = 0.58, r = 0.36;
    limb(f, u, {{0.5, 0.26}, {0.52, 0.16}}, {0.02, 0.016}, stem_brown);
    leaf(f, u, 0.52, 0.19, 0.3, 55, leaf_green);
    filled_oval(f, u, cx, cy, r, r * 0.94, c[1]);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    oval(f, u, cx, cy, r, r * 0.94);
    cairo_clip(cr);
    // The blush: deep red over most of it, fading into the golden ground low on the right.
    const double bx = u.x(0.4), by = u.y(0.46);
    cairo_pattern_t* blush = cairo_pattern_create_radial(bx, by, 0, bx, by, u.s(0.42));
    const auto stop = [blush](double at, rt::Colour colour, double alpha) {
        cairo_pattern_add_color_stop_rgba(blush, at, colour.r / 255.0, colour.g / 255.0,
                                          colour.b / 255.0, alpha);
    };
    stop(0, lighter(c[0], 0.08), 1);
    stop(0.55, c[0], 0.95);
    stop(1, darker(c[0], 0.1), 0);
    cairo_set_source(cr, blush);
    cairo_paint(cr);
    cairo_pattern_destroy(blush);
    cairo_restore(cr);
    // The crease from the stalk down the side.
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.5), u.y(0.26));
    cairo_curve_to(cr, u.x(0.64), u.y(0.36), u.x(0.68), u.y(0.6), u.x(0.6), u.y(0.9));
    set_colour(cr, darker(c[0], 0.35), 0.55);
    cairo_set_line_width(cr, u.s(0.016));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    shine(f, u, 0.34, 0.42, 0.08, 0.05, -35);
    shine(f, u, 0.3, 0.5, 0.025, 0.02);
}

// A papaya, long and green turning yellow, and a half of one: orange flesh round a hollow of
// black seeds.
void draw_papaya(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    filled_oval(f, u, 0.64, 0.4, 0.3, 0.22, c[1], -35);
    filled_oval(f, u, 0.7, 0.46, 0.22, 0.15, lighter(rt::rgb(0xFBC02D), 0.1), -35);
    limb(f, u, {{0.86, 0.18}, {0.92, 0.1}}, {0.03, 0.025}, stem_brown);
    filled_oval(f, u, 0.38, 0.64, 0.34, 0.24, c[1], -35);
    filled_oval(f, u, 0.38, 0.64, 0.31, 0.21, c[0], -35);
    filled_oval(f, u, 0.36, 0.66, 0.16, 0.09, darker(c[0], 0.2), -35);
    for (int k = 0; k < 14; ++k) {
        const double t = -0.13 + k * 0.02;
        const double off = (k % 3 - 1) * 0.03;
        const double x = 0.36 + t * std::cos(35 * pi / 180) + off * std::sin(35 * pi / 180);
        const double y = 0.66 - t * std::sin(35 * pi / 180) + off * std::cos(35 * pi / 180);
        filled_oval(f, u, x, y, 0.022, 0.022, rt::rgb(0x3E2723));
    }
}

// A pomegranate, red with its little crown, and a half of one: ruby seeds packed in pale
// flesh.
void draw_pomegranate(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.52), u.y(0.22));
    cairo_line_to(cr, u.x(0.5), u.y(0.08));
    for (int k = 0; k < 5; ++k) {
        cairo_line_to(cr, u.x(0.52 + k * 0.045), u.y(0.13));
        cairo_line_to(cr, u.x(0.545 + k * 0.045), u.y(0.05));
    }
    cairo_line_to(cr, u.x(0.74), u.y(0.08));
    cairo_line_to(cr, u.x(0.72), u.y(0.22));
    cairo_close_path(cr);
    part(f, c[1]);
    filled_oval(f, u, 0.62, 0.44, 0.32, 0.3, c[0]);
    shine(f, u, 0.5, 0.32, 0.08, 0.04);
    // The half, its cut face to us.
    filled_oval(f, u, 0.36, 0.7, 0.3, 0.26, c[0]);
    filled_oval(f, u, 0.36, 0.7, 0.26, 0.22, rt::rgb(0xFCE4D6));
    for (int k = 0; k < 34; ++k) {
        const double a = k * 2.4;
        const double r = 0.2 * std::sqrt((k + 0.5) / 34.0);
        const double x = 0.36 + r * std::cos(a), y = 0.7 + r * 0.85 * std::sin(a);
        filled_oval(f, u, x, y, 0.03, 0.03, rt::rgb(0xC2185B));
        cairo_new_path(cr);
        oval(f, u, x - 0.01, y - 0.01, 0.009, 0.007);
        tone(f, rt::white, 0.7);
    }
}

// A quince: a lumpy golden fruit, broad at its shoulders, a little downy, with a stalk, a
// leaf and the dry flower at its foot.
void draw_quince(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const std::vector<Point> body{
        {0.5, 0.16},  {0.6, 0.19}, {0.66, 0.3}, {0.82, 0.4}, {0.88, 0.58}, {0.8, 0.8},  {0.6, 0.94},
        {0.38, 0.92}, {0.18, 0.8}, {0.12, 0.6}, {0.2, 0.42}, {0.34, 0.34}, {0.38, 0.22}};
    limb(f, u, {{0.5, 0.22}, {0.52, 0.08}}, {0.025, 0.02}, stem_brown);
    leaf(f, u, 0.52, 0.1, 0.3, 65, c[1]);
    smooth_part(f, u, body, c[0]);
    cairo_new_path(f.cr);
    smooth_path(f.cr, u,
                {{0.5, 0.22}, {0.62, 0.3}, {0.58, 0.5}, {0.5, 0.56}, {0.42, 0.5}, {0.38, 0.3}});
    tone(f, darker(c[0], 0.1), 0.25);  // the lumps of its shoulders
    for (const auto& [x, y] : {std::pair{0.68, 0.62}, std::pair{0.4, 0.74}}) {
        cairo_new_path(f.cr);
        oval(f, u, x, y, 0.12, 0.08);
        tone(f, rt::white, 0.1);  // down
    }
    shine(f, u, 0.3, 0.34, 0.06, 0.1, 20);
    filled_oval(f, u, 0.5, 0.9, 0.05, 0.03, darker(stem_brown, 0.2));
    for (int k = 0; k < 5; ++k) {
        const double a = -pi / 2 + k * 2 * pi / 5;
        leaf(f, u, 0.5, 0.9, 0.05, a * 180 / pi + 90, stem_brown);
    }
}

constexpr std::array things{
    Thing{"berries", 2, draw_berries}, Thing{"dragon_fruit", 2, draw_dragon_fruit},
    Thing{"fig", 2, draw_fig},         Thing{"gooseberry", 2, draw_gooseberry},
    Thing{"plum", 2, draw_plum},       Thing{"nectarine", 2, draw_nectarine},
    Thing{"papaya", 2, draw_papaya},   Thing{"pomegranate", 2, draw_pomegranate},
    Thing{"quince", 2, draw_quince},
};

}  // namespace

// The fruits of the talking cards, each in two colours: its body and its leaves, skin or marks.
std::vector<Drawing> fruit_drawings() {
    return from_here(thing_drawings(things));
}

}  // namespace cook
