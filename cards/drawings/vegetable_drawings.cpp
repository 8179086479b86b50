#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

// For the radians that cairo and std::cos take; the tilts passed to leaf, filled_oval, oval and
// shine are in degrees.
constexpr double pi = std::numbers::pi;

void draw_root(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // The leaves start at y 0.4, below the body's top at 0.36, and the tail starts at 0.75, above
    // its bottom at 0.84. The body painted last therefore covers both joins.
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
    // The veins share one foot at y 0.84, the bottom edge of the head (0.52 + 0.32). The middle
    // point takes 0.8 of the sideways offset, so the vein ending at x 0.26 passes through 0.308
    // and bends as it rises.
    for (double x : {0.26, 0.38, 0.5, 0.62, 0.74}) {
        stroke_line(f, u, {{0.5, 0.84}, {0.5 + (x - 0.5) * 0.8, 0.55}, {x, 0.3}},
                    lighter(c[0], 0.55), 0.018);
    }
    shine(f, u, 0.36, 0.34, 0.06, 0.035);
}

// A chayote: a pale green pear-like squash, deeply furrowed from its stalk to the puckered
// mouth at its broad end.
void draw_chayote(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    limb(f, u, {{0.5, 0.06}, {0.52, 0.16}}, {0.035, 0.04}, stem_brown);
    // Kept as a list because it is used twice, once to paint the body and once as the clip for the
    // furrows; both must follow the same outline.
    const std::vector<Point> body{{0.5, 0.12}, {0.64, 0.2},  {0.78, 0.4}, {0.88, 0.64},
                                  {0.8, 0.86}, {0.64, 0.95}, {0.5, 0.88}, {0.36, 0.95},
                                  {0.2, 0.86}, {0.12, 0.64}, {0.22, 0.4}, {0.36, 0.2}};
    smooth_part(f, u, body, c[0]);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    // A clip takes the whole current path, so anything left from earlier drawing has to be dropped
    // first.
    cairo_new_path(cr);
    smooth_path(cr, u, body);
    cairo_clip(cr);
    // The furrows: each a curved shadow with a lit ridge beside it.
    for (double x : {0.27, 0.4, 0.6, 0.73}) {
        // The ends are drawn in towards the middle while the control points are pushed outwards,
        // so each furrow bulges with the body. For x 0.27 the top is at 0.431 and the foot at
        // 0.362, with control points at 0.155 and about 0.167.
        const double top = 0.5 + (x - 0.5) * 0.3, low = 0.5 + (x - 0.5) * 0.6;
        for (const auto& [dx, colour, width] :
             {std::tuple{0.0, darker(c[1], 0.05), 0.028}, {0.03, lighter(c[0], 0.3), 0.018}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, u.x(top + dx), u.y(0.18));
            cairo_curve_to(cr, u.x(x + (x - 0.5) * 0.5 + dx), u.y(0.4),
                           u.x(x + (x - 0.5) * 0.45 + dx), u.y(0.7), u.x(low + dx), u.y(0.9));
            set_colour(cr, colour, 0.8);
            cairo_set_line_width(cr, u.s(width));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // Lifts the clip, and with it the round line cap, before the mouth and the shine are drawn.
    cairo_restore(cr);
    stroke_line(f, u, {{0.42, 0.88}, {0.5, 0.84}, {0.58, 0.88}}, darker(c[1], 0.2), 0.025);
    shine(f, u, 0.3, 0.5, 0.04, 0.12, 20);
}

// A green okra pod, ridged from its cap to its tip, and a slice across it showing the star
// of seeds inside.
void draw_okra(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const std::vector<Point> spine{
        {0.3, 0.1}, {0.42, 0.24}, {0.58, 0.44}, {0.74, 0.66}, {0.86, 0.88}};
    const std::vector<double> width{0.1, 0.11, 0.095, 0.065, 0.015};
    limb(f, u, spine, width, c[0]);
    for (double side : {-0.55, 0.0, 0.55}) {
        std::vector<Point> ridge = along(spine, width, side);
        // Without its first point the ridge starts further down the pod, clear of the end that the
        // cap covers.
        ridge.erase(ridge.begin());
        stroke_line(f, u, ridge, darker(c[0], 0.22), 0.012);
        // Follows the dark ridge as a spine of its own, with one small width for each remaining
        // point, to set a light line just beside it.
        stroke_line(f, u, along(ridge, std::vector<double>(ridge.size(), 0.012), -1),
                    lighter(c[0], 0.3), 0.01);
    }
    // The cap and its stalk.
    limb(f, u, {{0.18, 0.02}, {0.28, 0.1}}, {0.025, 0.03}, darker(c[1], 0.1));
    limb(f, u, {{0.25, 0.07}, {0.33, 0.16}}, {0.07, 0.09}, c[1]);
    shine(f, u, 0.5, 0.3, 0.1, 0.02, 50);
    // The slice: a ridged green rim round pale flesh with five pairs of seeds.
    cairo_t* cr = f.cr;
    const double sx = 0.27, sy = 0.72, r = 0.2;
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 2 * pi / 60;
        // The squared cosine repeats every 72 degrees, giving five dips and five bulges: the
        // radius is 0.188 at angle 0 and 0.2 at 36 degrees. Squaring also makes the outline meet
        // itself, since cos(2.5a) is 1 at the start but -1 after a full turn.
        const double rr = r * (1 - 0.06 * std::pow(std::cos(2.5 * a), 2));
        const double x = u.x(sx + rr * std::cos(a)), y = u.y(sy + rr * std::sin(a));
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    part(f, c[0]);
    // At radius 0.16 the flesh stays inside even the dips of the outline, leaving a green rim at
    // least 0.028 wide.
    filled_oval(f, u, sx, sy, r * 0.8, r * 0.8, rt::rgb(0xF1F8E0));
    for (int k = 0; k < 5; ++k) {
        // Starts straight up and steps by 72 degrees. The walls stop at 0.144, short of the
        // flesh's edge at 0.16.
        const double a = -pi / 2 + k * 2 * pi / 5;
        stroke_line(f, u, {{sx, sy}, {sx + r * 0.72 * std::cos(a), sy + r * 0.72 * std::sin(a)}},
                    lighter(c[0], 0.25), 0.012);
        // Half a step further on, so the seed falls midway between two walls.
        const double b = a + pi / 5;
        filled_oval(f, u, sx + r * 0.48 * std::cos(b), sy + r * 0.48 * std::sin(b), 0.03, 0.03,
                    rt::rgb(0xDCE775));
    }
    filled_oval(f, u, sx, sy, 0.03, 0.03, lighter(c[0], 0.2));
}

// A pumpkin: ribbed, round and squat, with a curled stalk.
void draw_pumpkin(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    limb(f, u, {{0.5, 0.3}, {0.5, 0.2}, {0.56, 0.1}, {0.64, 0.07}}, {0.05, 0.045, 0.035, 0.02},
         c[1]);
    // The outer pair comes first so that the inner pair overlaps it, and the lighter middle rib
    // then covers both. That rib's top, at y 0.28, also hides the foot of the stalk at 0.3.
    for (double x : {0.2, 0.8, 0.33, 0.67}) filled_oval(f, u, x, 0.6, 0.2, 0.3, c[0]);
    filled_oval(f, u, 0.5, 0.6, 0.19, 0.32, lighter(c[0], 0.08));
    for (double x : {0.3, 0.46}) shine(f, u, x, 0.5, 0.025, 0.09, 8);
}

// A zucchini: long, straight and very dark green, thicker at its flower end, finely
// speckled and faintly striped in pale green, its thick ribbed stalk flaring into a cap of
// sepals; and two round slices of pale flesh.
void draw_zucchini(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const std::vector<Point> spine{{0.1, 0.66}, {0.3, 0.54}, {0.52, 0.41}, {0.72, 0.29}};
    const std::vector<double> width{0.12, 0.12, 0.11, 0.1};
    limb(f, u, spine, width, c[0]);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    limb_path(cr, u, spine, width);
    cairo_clip(cr);
    for (double side : {-0.55, 0.0, 0.55}) {
        stroke_line(f, u, along(spine, width, side), lighter(c[0], 0.16), 0.02);
    }
    // Pale flecks strewn over the skin, from a fixed sequence so that every cook draws the
    // same ones.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 0xFFFF;
    };
    for (int k = 0; k < 130; ++k) {
        const double t = next() * 2.999;
        const double side = next() * 1.9 - 0.95;
        const double size = 0.004 + next() * 0.004;
        const auto i = static_cast<std::size_t>(t);
        const double s = t - static_cast<double>(i);
        const std::vector<Point> line = along(spine, width, side);
        filled_oval(f, u, line[i].x + (line[i + 1].x - line[i].x) * s,
                    line[i].y + (line[i + 1].y - line[i].y) * s, size * 1.6, size,
                    lighter(c[0], 0.3 + next() * 0.15), -31);
    }
    cairo_restore(cr);
    filled_oval(f, u, 0.06, 0.69, 0.03, 0.026, rt::rgb(0xC5CAA0), -30);  // the flower's scar
    shine(f, u, 0.4, 0.44, 0.2, 0.018, -31);
    // The cap of sepals round the stalk's foot, then the stalk itself.
    for (double a : {-150.0, -100.0, -45.0, 10.0, 60.0}) {
        leaf(f, u, 0.76, 0.27, 0.1, a, lighter(c[1], 0.1));
    }
    limb(f, u, {{0.74, 0.28}, {0.84, 0.2}, {0.9, 0.13}}, {0.06, 0.035, 0.04}, c[1]);
    for (double side : {-0.5, 0.0, 0.5}) {
        stroke_line(f, u,
                    along({{0.78, 0.25}, {0.84, 0.2}, {0.9, 0.13}}, {0.04, 0.035, 0.04}, side),
                    darker(c[1], 0.18), 0.008);
    }
    filled_oval(f, u, 0.905, 0.12, 0.04, 0.03, lighter(c[1], 0.35), -40);
    for (const auto& [x, y] : {std::pair{0.44, 0.8}, std::pair{0.72, 0.74}}) {
        filled_oval(f, u, x, y, 0.16, 0.13, c[0]);
        filled_oval(f, u, x, y - 0.01, 0.145, 0.115, rt::rgb(0xF4F1C9));
        cairo_new_path(cr);
        oval(f, u, x, y - 0.01, 0.07, 0.055);
        set_colour(cr, rt::rgb(0xDCE3A0));
        cairo_set_line_width(cr, u.s(0.02));
        cairo_stroke(cr);
    }
}

// A knobbly ginger root: a thick rhizome branching into fingers, ringed across, its cut end
// pale yellow.
void draw_ginger(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    struct Finger {
        std::vector<Point> spine;
        std::vector<double> width;
    };
    // The main rhizome stands last so that it is painted over the starts of the four branches. A
    // new branch belongs before it.
    const std::vector<Finger> fingers{
        {{{0.3, 0.6}, {0.22, 0.44}, {0.2, 0.3}}, {0.1, 0.09, 0.075}},
        {{{0.52, 0.56}, {0.52, 0.4}, {0.58, 0.26}}, {0.1, 0.085, 0.07}},
        {{{0.72, 0.6}, {0.82, 0.48}, {0.9, 0.4}}, {0.09, 0.075, 0.06}},
        {{{0.6, 0.68}, {0.7, 0.8}, {0.8, 0.84}}, {0.08, 0.07, 0.06}},
        {{{0.1, 0.68}, {0.3, 0.66}, {0.5, 0.64}, {0.7, 0.64}, {0.86, 0.64}},
         {0.11, 0.14, 0.13, 0.12, 0.08}},
    };
    for (const Finger& g : fingers) limb(f, u, g.spine, g.width, c[0]);
    // Rings across each finger.
    for (const Finger& g : fingers) {
        for (std::size_t i = 1; i < g.spine.size(); ++i) {
            const std::vector<Point> two{g.spine[i - 1], g.spine[i]};
            // Narrowed to 0.85 so that the ring's ends stay inside the finger's edge. Index 1
            // below picks the far end of the two-point segment, and the shifted middle point bows
            // the ring.
            const std::vector<double> w{g.width[i - 1] * 0.85, g.width[i] * 0.85};
            const Point a = along(two, w, 1)[1], b = along(two, w, -1)[1];
            stroke_line(f, u, {a, {(a.x + b.x) / 2 + 0.01, (a.y + b.y) / 2 + 0.015}, b}, c[1],
                        0.01);
        }
    }
    filled_oval(f, u, 0.08, 0.68, 0.05, 0.1, rt::rgb(0xFFF59D), 0);
    filled_oval(f, u, 0.08, 0.68, 0.03, 0.07, rt::rgb(0xFFF8C4), 0);
    shine(f, u, 0.42, 0.6, 0.1, 0.02, -5);
}

// A bitter gourd: a long spindle-shaped gourd, bright green and covered in ridges of warts.
void draw_bitter_gourd(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const std::vector<Point> spine{{0.14, 0.12}, {0.28, 0.26}, {0.48, 0.46},
                                   {0.68, 0.66}, {0.82, 0.8},  {0.92, 0.92}};
    const std::vector<double> width{0.02, 0.1, 0.15, 0.14, 0.09, 0.01};
    limb(f, u, spine, width, c[0]);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    // The same spine and widths as the painted gourd, so warts in the outer rows are cut off
    // exactly at its edge.
    limb_path(cr, u, spine, width);
    cairo_clip(cr);
    // Rows of warts along the gourd, lit on their upper side.
    const double angle = 45;
    for (double side : {-0.8, -0.4, 0.0, 0.4, 0.8}) {
        const std::vector<Point> row = along(spine, width, side);
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            // Starting at 0 and stopping at 0.66 gives each inner point of the row one wart, as
            // the next segment supplies it; the row's last point gets none.
            for (double t : {0.0, 0.33, 0.66}) {
                const double x = row[i].x + (row[i + 1].x - row[i].x) * t;
                const double y = row[i].y + (row[i + 1].y - row[i].y) * t;
                // The dark oval goes first, slightly larger and shifted down and right, so a
                // crescent of it remains as the shadow of the light one.
                filled_oval(f, u, x + 0.008, y + 0.008, 0.03, 0.017, darker(c[0], 0.2), angle);
                filled_oval(f, u, x, y, 0.027, 0.014, lighter(c[0], 0.22), angle);
            }
        }
    }
    // The stalk reaches outside the gourd and would be cut away if the clip were still set.
    cairo_restore(cr);
    limb(f, u, {{0.14, 0.12}, {0.09, 0.06}, {0.1, 0.01}}, {0.02, 0.018, 0.014}, c[1]);
}

// Button mushrooms, as sold to eat: a brown cap over a short pale stem, and a second one
// turned to show the gills under its cap.
void draw_mushroom(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    // The one behind, tilted, the gills under its cap showing.
    cairo_new_path(cr);
    oval(f, u, 0.7, 0.5, 0.24, 0.12, -20);
    part(f, c[1]);
    cairo_save(cr);
    cairo_new_path(cr);
    // Traced again with the same numbers as the painted underside, to serve as the clip for the
    // gills.
    oval(f, u, 0.7, 0.5, 0.24, 0.12, -20);
    cairo_clip(cr);
    // 24 lines, 15 degrees apart, make a full turn. Their length of 0.3 exceeds the oval's longer
    // radius of 0.24, so each reaches the edge and the clip trims it.
    for (int k = 0; k < 24; ++k) {
        const double a = k * pi / 12;
        stroke_line(f, u, {{0.7, 0.5}, {0.7 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a)}},
                    darker(c[1], 0.2), 0.007);
    }
    cairo_restore(cr);
    limb(f, u, {{0.7, 0.52}, {0.76, 0.7}, {0.78, 0.82}}, {0.07, 0.075, 0.08}, lighter(c[1], 0.1));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, u.x(0.7), u.y(0.47));
    cairo_rotate(cr, -20 * pi / 180);
    cairo_scale(cr, u.s(0.26), u.s(0.2));
    // The upper part of a unit circle, stretched and tilted by the transform to sit on the gills.
    // It stops 3.6 degrees short of level on both sides, and closing the path joins the ends with
    // a straight edge.
    cairo_arc(cr, 0, 0, 1, pi * 1.02, pi * 1.98);
    // The path is not part of the saved state, so the arc survives, while later painting no longer
    // uses a pen stretched by the uneven scale.
    cairo_restore(cr);
    cairo_close_path(cr);
    part(f, darker(c[0], 0.08));
    // The one in front, upright.
    limb(f, u, {{0.38, 0.58}, {0.37, 0.74}, {0.38, 0.88}}, {0.1, 0.095, 0.11}, c[1]);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, u.x(0.38), u.y(0.6));
    cairo_scale(cr, u.s(0.34), u.s(0.36));
    cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
    cairo_restore(cr);
    // The dome's arc ends at x 0.72 (0.38 + 0.34). This curve leads from there back to its start
    // at 0.04, sagging to y 0.66 to round the cap's lower edge.
    cairo_curve_to(cr, u.x(0.72), u.y(0.68), u.x(0.04), u.y(0.68), u.x(0.04), u.y(0.6));
    cairo_close_path(cr);
    part(f, c[0]);
    shine(f, u, 0.28, 0.36, 0.09, 0.05);
}

void draw_cauliflower(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double a : {-60.0, -25.0, 25.0, 60.0}) leaf(f, u, 0.5, 0.9, 0.5, a, c[1]);
    // Each row is centre x, centre y and radius, painted in this order, so the low floret at y
    // 0.66 lies over the central one.
    const double florets[9][3] = {{0.5, 0.52, 0.16},  {0.3, 0.56, 0.13},  {0.7, 0.56, 0.13},
                                  {0.38, 0.38, 0.13}, {0.62, 0.38, 0.13}, {0.5, 0.28, 0.12},
                                  {0.24, 0.42, 0.1},  {0.76, 0.42, 0.1},  {0.5, 0.66, 0.12}};
    for (const auto& fl : florets) filled_oval(f, u, fl[0], fl[1], fl[2], fl[2] * 0.92, c[0]);
}

// A bunch of celery: pale ribbed stalks fanning up from their base, leafy at the top.
void draw_celery(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    struct Stalk {
        double top_x, top_y, lean;
    };
    // Back to front.
    constexpr std::array<Stalk, 5> stalks{
        {{0.22, 0.3, -1}, {0.78, 0.28, 1}, {0.38, 0.2, -0.5}, {0.62, 0.18, 0.5}, {0.5, 0.26, 0}}};
    for (std::size_t i = 0; i < stalks.size(); ++i) {
        const Stalk& st = stalks[i];
        // Follows the order of the array: the rear pair is darkest, the next pair half as dark,
        // and the front stalk keeps its plain colour. Reordering the stalks means changing these
        // limits too.
        const double shade = i < 2 ? 0.12 : i < 4 ? 0.06 : 0;
        for (double a : {-40.0, 0.0, 40.0}) {
            // The lean turns the whole fan of leaves with its stalk: -1 gives -65, -25 and 15
            // degrees.
            leaf(f, u, st.top_x, st.top_y + 0.02, 0.17, a + st.lean * 25, darker(c[1], shade));
        }
        // The sideways offset shrinks towards the foot, so the stalks bunch together. A top at x
        // 0.22 gives a middle at 0.346 and a foot at 0.458.
        const std::vector<Point> spine{{0.5 + (st.top_x - 0.5) * 0.15, 0.95},
                                       {0.5 + (st.top_x - 0.5) * 0.55, 0.6},
                                       {st.top_x, st.top_y + 0.04}};
        const std::vector<double> width{0.075, 0.06, 0.04};
        limb(f, u, spine, width, darker(c[0], shade));
        for (double side : {-0.45, 0.1, 0.6}) {
            stroke_line(f, u, along(spine, width, side), lighter(c[0], 0.3), 0.008);
        }
    }
    // Painted after all the stalks, to cover their separate feet at y 0.95 with one cut base.
    filled_oval(f, u, 0.5, 0.95, 0.12, 0.03, rt::rgb(0xE6EE9C));
}

// The number is how many colours a drawing takes; the functions here read c[0] and c[1], so it
// cannot be lower than 2.
constexpr std::array things{
    Thing{"root", 2, draw_root},
    Thing{"cabbage", 2, draw_cabbage},
    Thing{"chayote", 2, draw_chayote},
    Thing{"okra", 2, draw_okra},
    Thing{"pumpkin", 2, draw_pumpkin},
    Thing{"zucchini", 2, draw_zucchini},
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
