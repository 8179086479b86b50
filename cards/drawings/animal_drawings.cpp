#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/emoji.h"
#include "tools/cook/shape_paths.h"
#include "tools/cook/studio.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// A bird's leg and foot: a thin shank down to three toes on the ground.
void leg(const Frame& f, const Unit& u, double x, double top, double bottom, rt::Colour colour,
         double width = 0.02) {
    stroke_line(f, u, {{x, top}, {x - 0.01, bottom}}, colour, width);
    for (double dx : {-0.05, 0.0, 0.05}) {
        stroke_line(f, u, {{x - 0.01, bottom}, {x - 0.01 + dx, bottom + 0.02}}, colour,
                    width * 0.8);
    }
}

// A pointed beak from the face's edge, its tip at (tx, ty), `thick` deep where it starts.
void beak(const Frame& f, const Unit& u, double x, double y, double tx, double ty, double thick,
          rt::Colour colour) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(x), u.y(y - thick / 2));
    cairo_curve_to(cr, u.x((x + tx) / 2), u.y(y - thick / 2), u.x(tx), u.y(ty - thick * 0.1),
                   u.x(tx), u.y(ty));
    cairo_curve_to(cr, u.x((x + tx) / 2), u.y(y + thick * 0.2), u.x(x), u.y(y + thick / 2), u.x(x),
                   u.y(y + thick / 2));
    cairo_close_path(cr);
    part(f, colour);
}

// A crow: big, black with a blue sheen, standing tall on the ground, with a heavy beak and
// a long wedge of a tail.
void draw_crow(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    leg(f, u, 0.46, 0.7, 0.92, darker(c[0], 0.2), 0.025);
    leg(f, u, 0.56, 0.7, 0.92, darker(c[0], 0.2), 0.025);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.3), u.y(0.58));
    cairo_line_to(cr, u.x(0.04), u.y(0.84));
    cairo_line_to(cr, u.x(0.14), u.y(0.9));
    cairo_line_to(cr, u.x(0.42), u.y(0.7));
    cairo_close_path(cr);
    part(f, c[0]);
    smooth_part(f, u,
                {{0.24, 0.6},
                 {0.34, 0.44},
                 {0.52, 0.34},
                 {0.66, 0.26},
                 {0.76, 0.36},
                 {0.72, 0.56},
                 {0.6, 0.72},
                 {0.4, 0.74}},
                c[0]);
    filled_oval(f, u, 0.7, 0.26, 0.13, 0.12, c[0]);
    smooth_part(
        f, u, {{0.3, 0.52}, {0.46, 0.42}, {0.62, 0.44}, {0.6, 0.6}, {0.4, 0.7}, {0.2, 0.74}}, c[1]);
    beak(f, u, 0.8, 0.26, 0.99, 0.31, 0.1, darker(c[2], 0.1));
    shine(f, u, 0.56, 0.38, 0.1, 0.03, -25);
    eye(f, u, 0.74, 0.22, 0.028);
}

// A sparrow: small and round, brown with a streaked wing, a grey cap and pale cheeks, on a
// twig.
void draw_sparrow(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    limb(f, u, {{0.02, 0.86}, {0.5, 0.82}, {0.98, 0.76}}, {0.025, 0.03, 0.02}, stem_brown);
    leaf(f, u, 0.86, 0.78, 0.16, 60, leaf_green);
    cairo_t* cr = f.cr;
    smooth_part(f, u, {{0.3, 0.5}, {0.16, 0.4}, {0.04, 0.34}, {0.06, 0.42}, {0.2, 0.58}}, c[1]);
    filled_oval(f, u, 0.48, 0.56, 0.27, 0.22, c[0], -10);
    filled_oval(f, u, 0.56, 0.66, 0.18, 0.12, rt::rgb(0xEFE6DC), -10);  // the belly
    smooth_part(f, u,
                {{0.26, 0.5}, {0.44, 0.44}, {0.6, 0.5}, {0.54, 0.64}, {0.36, 0.7}, {0.2, 0.62}},
                c[1]);
    for (double x : {0.3, 0.38, 0.46}) {
        stroke_line(f, u, {{x, 0.5}, {x - 0.04, 0.64}}, darker(c[1], 0.4), 0.012);
    }
    filled_oval(f, u, 0.7, 0.38, 0.15, 0.14, c[0]);
    cairo_new_path(cr);
    oval(f, u, 0.73, 0.44, 0.08, 0.055);
    tone(f, rt::rgb(0xF5F0EA));  // the cheek
    cairo_new_path(cr);
    cairo_arc(cr, u.x(0.7), u.y(0.38), u.s(0.15), pi * 1.05, pi * 1.9);
    cairo_close_path(cr);
    tone(f, rt::rgb(0x9E9E9E));  // the grey cap
    beak(f, u, 0.83, 0.39, 0.95, 0.42, 0.06, rt::rgb(0x424242));
    eye(f, u, 0.76, 0.35, 0.026);
    for (double x : {0.5, 0.6}) {
        stroke_line(f, u, {{x, 0.74}, {x, 0.82}}, rt::rgb(0x8D6E63), 0.018);
    }
}

// A seagull: white, its long grey wings tipped in black, with a yellow hooked beak marked
// red, standing on pink legs.
void draw_seagull(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const rt::Colour legs = rt::rgb(0xF48FB1);
    leg(f, u, 0.46, 0.62, 0.92, legs);
    leg(f, u, 0.56, 0.62, 0.92, legs);
    smooth_part(f, u,
                {{0.12, 0.5}, {0.34, 0.4}, {0.6, 0.38}, {0.74, 0.5}, {0.62, 0.66}, {0.36, 0.66}},
                c[0]);
    filled_oval(f, u, 0.72, 0.3, 0.11, 0.1, c[0]);
    limb(f, u, {{0.66, 0.34}, {0.66, 0.46}}, {0.07, 0.09}, c[0]);
    // The folded wing, reaching past the tail to black tips.
    const std::vector<Point> wing{{0.62, 0.44}, {0.48, 0.42}, {0.3, 0.44}, {0.12, 0.5},
                                  {0.02, 0.56}, {0.2, 0.58},  {0.44, 0.58}};
    smooth_part(f, u, wing, c[1]);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    smooth_path(cr, u, wing);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, u.x(-0.1), u.y(0.3), u.s(0.28), u.s(0.4));
    tone(f, rt::rgb(0x263238));
    filled_oval(f, u, 0.1, 0.53, 0.018, 0.014, rt::white);
    cairo_restore(cr);
    beak(f, u, 0.81, 0.31, 0.97, 0.34, 0.05, c[2]);
    filled_oval(f, u, 0.9, 0.345, 0.012, 0.01, rt::rgb(0xE53935));
    eye(f, u, 0.75, 0.27, 0.022);
    shine(f, u, 0.4, 0.44, 0.12, 0.025, -5);
}

// A woodpecker on a tree trunk, black and white with a red cap, its long beak at the bark
// and its stiff tail pressed against it.
void draw_woodpecker(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    const rt::Colour bark = rt::rgb(0x8D6E63);
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.04), u.y(0.0), u.s(0.3), u.s(1.0)}, u.s(0.04));
    part(f, bark);
    for (double x : {0.1, 0.18, 0.27}) {
        stroke_line(f, u, {{x, 0.04}, {x + 0.02, 0.3}, {x - 0.01, 0.6}, {x + 0.01, 0.96}},
                    darker(bark, 0.2), 0.012);
    }
    filled_oval(f, u, 0.3, 0.36, 0.03, 0.045, darker(bark, 0.5));
    // The tail, pressed to the trunk.
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.46), u.y(0.7));
    cairo_line_to(cr, u.x(0.36), u.y(0.95));
    cairo_line_to(cr, u.x(0.44), u.y(0.96));
    cairo_line_to(cr, u.x(0.58), u.y(0.72));
    cairo_close_path(cr);
    part(f, c[0]);
    smooth_part(f, u,
                {{0.44, 0.32},
                 {0.6, 0.3},
                 {0.72, 0.44},
                 {0.68, 0.66},
                 {0.56, 0.78},
                 {0.44, 0.7},
                 {0.4, 0.5}},
                c[0]);
    smooth_part(f, u, {{0.44, 0.42}, {0.5, 0.56}, {0.48, 0.72}, {0.4, 0.66}, {0.38, 0.5}},
                rt::rgb(0xF5F5F5));                   // the pale breast
    filled_oval(f, u, 0.44, 0.72, 0.04, 0.05, c[1]);  // red under the tail
    for (const auto& [x, y] : {std::pair{0.6, 0.46}, std::pair{0.64, 0.56}, std::pair{0.6, 0.64}}) {
        filled_oval(f, u, x, y, 0.035, 0.018, rt::white, -60);  // the barred wing
    }
    filled_oval(f, u, 0.5, 0.24, 0.12, 0.11, c[0]);
    filled_oval(f, u, 0.48, 0.28, 0.08, 0.05, rt::white);  // the cheek
    cairo_new_path(cr);
    cairo_arc(cr, u.x(0.5), u.y(0.24), u.s(0.12), pi * 1.1, pi * 1.95);
    cairo_close_path(cr);
    tone(f, c[1]);  // the red cap
    beak(f, u, 0.4, 0.24, 0.22, 0.26, 0.045, rt::rgb(0x424242));
    eye(f, u, 0.45, 0.22, 0.022);
    leg(f, u, 0.38, 0.58, 0.62, rt::rgb(0x616161));
}

// An ostrich: a big fluffy dark body with white plumes, a long bare neck and long legs.
void draw_ostrich(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    const rt::Colour skin = c[1];
    limb(f, u, {{0.44, 0.6}, {0.4, 0.76}, {0.42, 0.94}}, {0.04, 0.02, 0.016}, darker(skin, 0.08));
    limb(f, u, {{0.54, 0.6}, {0.58, 0.76}, {0.55, 0.94}}, {0.045, 0.022, 0.018}, skin);
    for (double x : {0.42, 0.55}) stroke_line(f, u, {{x, 0.94}, {x + 0.07, 0.95}}, skin, 0.025);
    limb(f, u, {{0.6, 0.48}, {0.66, 0.3}, {0.66, 0.12}}, {0.055, 0.03, 0.026}, skin);
    filled_oval(f, u, 0.68, 0.1, 0.07, 0.06, skin);
    beak(f, u, 0.73, 0.11, 0.86, 0.13, 0.04, rt::rgb(0xE0A96D));
    eye(f, u, 0.7, 0.08, 0.022);
    // The body: a fluffy scalloped mass, the white plumes of wing and tail over it.
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * pi / 72;
        const double r = 1 + 0.06 * std::sin(9 * a);
        const double x = u.x(0.46 + 0.27 * r * std::cos(a)), y = u.y(0.5 + 0.16 * r * std::sin(a));
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    part(f, c[0]);
    for (double a : {-70.0, -55.0, -40.0}) leaf(f, u, 0.28, 0.48, 0.2, a, rt::rgb(0xF5F5F5));
    filled_oval(f, u, 0.44, 0.46, 0.12, 0.06, lighter(c[0], 0.2), -10);
}

// A four-legged animal side on, facing left: its body, legs (the far ones a little darker)
// and tail; its head is the emoji artwork's face, set over the front of the body.
struct Beast {
    rt::Colour body;
    double cx, cy, rx, ry;  // the body's ellipse
    double leg_width;
    rt::Colour feet;   // the lowest part of each leg: paws, socks, hooves
    double feet_from;  // where down the leg the feet begin, 0 to 1
    const char* face;  // the emoji's code points
    Box head;          // in unit coordinates
};

void beast_body(const Frame& f, const Unit& u, const Beast& b) {
    const double bottom = 0.94;
    const double top = b.cy + b.ry * 0.3;
    const double xs[4] = {b.cx - b.rx * 0.5, b.cx + b.rx * 0.72, b.cx - b.rx * 0.72,
                          b.cx + b.rx * 0.52};
    for (int k = 0; k < 4; ++k) {
        const bool far = k < 2;
        const double x = xs[k] + (far ? 0.04 : 0);
        const rt::Colour colour = far ? darker(b.body, 0.18) : b.body;
        limb(f, u, {{x, top}, {x, bottom - b.leg_width}}, {b.leg_width * 1.2, b.leg_width}, colour);
        if (b.feet_from < 1) {
            const double feet_y = top + (bottom - top) * b.feet_from;
            limb(f, u, {{x, feet_y}, {x - 0.01, bottom - b.leg_width * 0.8}},
                 {b.leg_width * 1.02, b.leg_width * 1.05}, far ? darker(b.feet, 0.18) : b.feet);
        }
    }
    filled_oval(f, u, b.cx, b.cy, b.rx, b.ry, b.body);
    shine(f, u, b.cx, b.cy - b.ry * 0.55, b.rx * 0.5, b.ry * 0.15, 0);
}

void beast_face(const Frame& f, const Unit& u, const Beast& b, Studio& studio) {
    draw_svg(f.cr, studio.emoji().document(b.face),
             {u.x(b.head.x), u.y(b.head.y), u.s(b.head.width), u.s(b.head.height)});
}

// A lion: a golden body, a tail ending in a dark tuft, and the emoji's maned face.
void draw_lion(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const Beast lion{.body = rt::rgb(0xF6B400),
                     .cx = 0.6,
                     .cy = 0.58,
                     .rx = 0.3,
                     .ry = 0.17,
                     .leg_width = 0.05,
                     .feet = rt::rgb(0xF6B400),
                     .feet_from = 1,
                     .face = "1f981",
                     .head = {0.0, 0.1, 0.5, 0.5}};
    limb(f, u, {{0.86, 0.54}, {0.96, 0.46}, {0.98, 0.3}}, {0.02, 0.018, 0.016}, lion.body);
    filled_oval(f, u, 0.98, 0.27, 0.035, 0.05, rt::rgb(0x865C50));
    beast_body(f, u, lion);
    beast_face(f, u, lion, studio);
}

// A bear: a big brown body on short thick legs, and the emoji's face.
void draw_bear(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const Beast bear{.body = rt::rgb(0x855B52),
                     .cx = 0.6,
                     .cy = 0.58,
                     .rx = 0.34,
                     .ry = 0.22,
                     .leg_width = 0.07,
                     .feet = rt::rgb(0x855B52),
                     .feet_from = 1,
                     .face = "1f43b",
                     .head = {0.0, 0.12, 0.46, 0.46}};
    filled_oval(f, u, 0.93, 0.5, 0.04, 0.04, bear.body);
    beast_body(f, u, bear);
    beast_face(f, u, bear, studio);
}

// A fox: a slim orange body on black-socked legs, a big bushy tail with a white tip, and the
// emoji's face.
void draw_fox(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const rt::Colour orange = rt::rgb(0xFF6F1A);
    const Beast fox{.body = orange,
                    .cx = 0.58,
                    .cy = 0.58,
                    .rx = 0.27,
                    .ry = 0.14,
                    .leg_width = 0.04,
                    .feet = rt::rgb(0x3E3A36),
                    .feet_from = 0.6,
                    .face = "1f98a",
                    .head = {0.0, 0.14, 0.46, 0.44}};
    const std::vector<Point> tail{{0.8, 0.56}, {0.92, 0.5}, {0.98, 0.34}, {0.94, 0.2}};
    const std::vector<double> width{0.05, 0.1, 0.09, 0.04};
    limb(f, u, tail, width, orange);
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    limb_path(cr, u, tail, width);
    cairo_clip(cr);
    filled_oval(f, u, 0.95, 0.2, 0.1, 0.09, rt::white);
    cairo_restore(cr);
    beast_body(f, u, fox);
    filled_oval(f, u, 0.5, 0.66, 0.16, 0.05, rt::rgb(0xFFF3E0));  // the pale belly
    beast_face(f, u, fox, studio);
}

// A zebra: a white body, legs and neck striped in black, a tufted tail, and the emoji's
// head with its mane.
void draw_zebra(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const rt::Colour white = rt::rgb(0xF7F7F7);
    const Beast zebra{.body = white,
                      .cx = 0.62,
                      .cy = 0.54,
                      .rx = 0.28,
                      .ry = 0.15,
                      .leg_width = 0.04,
                      .feet = white,
                      .feet_from = 1,
                      .face = "1f993",
                      .head = {0.0, 0.0, 0.5, 0.56}};
    limb(f, u, {{0.88, 0.5}, {0.94, 0.6}, {0.95, 0.74}}, {0.015, 0.013, 0.012}, white);
    filled_oval(f, u, 0.95, 0.77, 0.025, 0.05, rt::rgb(0x212121));
    beast_body(f, u, zebra);
    // The stripes, clipped to what is drawn so far: bands across the body and the legs.
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_new_path(cr);
    oval(f, u, zebra.cx, zebra.cy, zebra.rx, zebra.ry);
    const double xs[4] = {0.48, 0.86, 0.42, 0.77};
    for (double x : xs) cairo_rectangle(cr, u.x(x - 0.05), u.y(0.58), u.s(0.1), u.s(0.38));
    cairo_clip(cr);
    for (int k = 0; k < 9; ++k) {
        const double x = 0.38 + k * 0.065;
        cairo_new_path(cr);
        cairo_move_to(cr, u.x(x), u.y(0.36));
        cairo_curve_to(cr, u.x(x + 0.04), u.y(0.48), u.x(x - 0.03), u.y(0.56), u.x(x + 0.01),
                       u.y(0.7));
        set_colour(cr, rt::rgb(0x262626));
        cairo_set_line_width(cr, u.s(0.028));
        cairo_stroke(cr);
    }
    for (int k = 0; k < 5; ++k) {
        const double y = 0.66 + k * 0.06;
        cairo_new_path(cr);
        cairo_rectangle(cr, u.x(0.3), u.y(y), u.s(0.64), u.s(0.022));
        tone(f, rt::rgb(0x262626));
    }
    cairo_restore(cr);
    for (double x : xs)
        filled_oval(f, u, x - 0.01 + (x == 0.48 || x == 0.86 ? 0.04 : 0), 0.93, 0.045, 0.02,
                    rt::rgb(0x212121));
    beast_face(f, u, zebra, studio);
}

// A hen: a plump white body with a short raised tail and yellow legs, and the emoji's head.
void draw_hen(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const rt::Colour legs = rt::rgb(0xFBBB02);
    leg(f, u, 0.52, 0.78, 0.94, legs, 0.025);
    leg(f, u, 0.64, 0.78, 0.94, legs, 0.025);
    for (double a : {25.0, 45.0, 65.0}) leaf(f, u, 0.82, 0.5, 0.3, a, rt::rgb(0xE8E8E8));
    smooth_part(f, u,
                {{0.26, 0.44},
                 {0.5, 0.38},
                 {0.78, 0.4},
                 {0.9, 0.56},
                 {0.8, 0.78},
                 {0.56, 0.84},
                 {0.34, 0.76},
                 {0.24, 0.6}},
                rt::rgb(0xFAFAFA));
    smooth_part(f, u, {{0.44, 0.5}, {0.66, 0.48}, {0.82, 0.58}, {0.66, 0.7}, {0.48, 0.66}},
                rt::rgb(0xE4E4E4));  // the wing
    for (double x : {0.56, 0.64, 0.72}) {
        stroke_line(f, u, {{x, 0.56}, {x + 0.04, 0.64}}, rt::rgb(0xC8C8C8), 0.01);
    }
    draw_svg(f.cr, studio.emoji().document("1f414"), {u.x(0.02), u.y(0.04), u.s(0.42), u.s(0.48)});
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
            set_colour(f.cr, darker(c[1], 0.15), 0.6);
            cairo_set_line_width(f.cr, f.size() * 0.006);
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
    // A thick stroke in the body's own colour rounds the points; then the shading.
    set_colour(cr, darker(c[0], 0.1));
    cairo_set_line_width(cr, f.size() * 0.07);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    shaded(cr, c[0]);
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
    Thing{"crow", 3, draw_crow},           Thing{"sparrow", 2, draw_sparrow},
    Thing{"seagull", 3, draw_seagull},     Thing{"woodpecker", 2, draw_woodpecker},
    Thing{"ostrich", 2, draw_ostrich},     Thing{"dragonfly", 2, draw_dragonfly},
    Thing{"jellyfish", 2, draw_jellyfish}, Thing{"seahorse", 2, draw_seahorse},
    Thing{"starfish", 2, draw_starfish},
};

// The animals with a face of the emoji artwork, which their drawings take from the studio;
// their colours are those of the faces.
struct Faced {
    std::string_view name;
    void (*draw)(const Frame&, Studio&);
};
constexpr std::array faced{
    Faced{"lion", draw_lion},   Faced{"bear", draw_bear}, Faced{"fox", draw_fox},
    Faced{"zebra", draw_zebra}, Faced{"hen", draw_hen},
};

}  // namespace

// The animals of the talking cards, each in a body colour and that of its marks, fins or wings
// (the crow's and the seagull's also their beak); the lion, bear, fox, zebra and hen without
// colours.
std::vector<Drawing> animal_drawings() {
    std::vector<Drawing> all = thing_drawings(things);
    for (const Faced& animal : faced) {
        all.push_back(
            {animal.name, 0, [&animal](const Frame& frame, const Colours&, Studio& studio) {
                 animal.draw(frame, studio);
             }});
    }
    return from_here(std::move(all));
}

}  // namespace cook
