#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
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

// An emoji's document with parts of our own added in front of what it draws: SVG elements
// in the artwork's units (its 128 × 128 canvas), flat as its own parts are.
std::string with_parts(std::string document, const std::string& parts) {
    document.insert(document.rfind("</svg>"), parts);
    return document;
}

// The document with every `from` in it replaced by `to`: a mark on parts of the artwork (an
// id to refer to one by, a stroke round it). A `from` the artwork lacks is an error.
std::string replaced(std::string document, std::string_view from, std::string_view to) {
    std::size_t count = 0;
    for (std::size_t at = document.find(from); at != std::string::npos;
         at = document.find(from, at + to.size())) {
        document.replace(at, from.size(), to);
        ++count;
    }
    if (count == 0) throw std::runtime_error("the emoji has no " + std::string(from));
    return document;
}

// The document without each of its parts (self-closed elements) that holds `mark`: their
// colour, or the start of their shape. A mark no part holds is an error.
std::string without(std::string document, std::string_view mark) {
    std::size_t count = 0;
    for (std::size_t at = document.find(mark); at != std::string::npos;
         at = document.find(mark, at)) {
        const std::size_t start = document.rfind('<', at), end = document.find("/>", at);
        if (end == std::string::npos || document.find('>', start) < end) {
            throw std::runtime_error("the emoji's " + std::string(mark) + " is not a part");
        }
        document.erase(start, end + 2 - start);
        at = start;
        ++count;
    }
    if (count == 0) throw std::runtime_error("the emoji has no " + std::string(mark));
    return document;
}

// An emoji's document as a part of another's, its canvas the square of `side` at (x, y) of
// the other's canvas.
std::string placed(std::string document, double x, double y, double side) {
    document.insert(4, " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                           std::to_string(side) + "\" height=\"" + std::to_string(side) + "\"");
    return document;
}

// The document with its own parts moved by `transform` (an SVG transform) and `under`, parts of
// our own, drawn beneath them.
std::string regrouped(std::string document, const std::string& transform,
                      const std::string& under) {
    document.insert(document.rfind("</svg>"), "</g>");
    document.insert(document.find('>') + 1, under + "<g transform=\"" + transform + "\">");
    return document;
}

// A closed path of `locks` shaggy locks round (cx, cy): tips `reach` beyond the radius r,
// the dips between them at r, in the artwork's units.
std::string shaggy_path(double cx, double cy, double r, double reach, int locks) {
    std::string d;
    const auto at = [&](double angle, double radius) {
        return std::to_string(cx + radius * std::cos(angle)) + " " +
               std::to_string(cy + radius * std::sin(angle));
    };
    for (int k = 0; k < locks; ++k) {
        const double a = 2 * pi * k / locks, step = 2 * pi / locks;
        if (k == 0) d = "M" + at(a, r);
        d += " Q" + at(a + step * 0.3, r + reach * 0.9) + " " + at(a + step * 0.55, r + reach) +
             " Q" + at(a + step * 0.75, r + reach * 0.3) + " " + at(a + step, r);
    }
    return d + " Z";
}

// A lion: the artwork's tiger in a lion's plain gold, its stripes gone, with a brown mane
// round its face and over its shoulders and a tuft at the end of its tail.
void draw_lion(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const std::string gold = "FEC000", far = "F2A900", mane = "#865C50";
    const std::string cat = repainted(studio.emoji().document("1f405"), {{"FF9613", gold},
                                                                         {"FE6A1F", far},
                                                                         {"FD6A1F", far},
                                                                         {"33312F", gold},
                                                                         {"333132", gold},
                                                                         {"323130", far},
                                                                         {"BB5D42", "C98A00"},
                                                                         {"FDEDCC", "FFD899"}});
    // The mane leaves the face (and everything in front of it) open.
    const std::string parts =
        "<mask id=\"lion_face\"><rect x=\"-20\" y=\"-20\" width=\"170\" height=\"170\" "
        "fill=\"#fff\"/><ellipse cx=\"22\" cy=\"57\" rx=\"17\" ry=\"19\" fill=\"#000\"/>"
        "<ellipse cx=\"3\" cy=\"57\" rx=\"15\" ry=\"27\" fill=\"#000\"/></mask>"
        "<path mask=\"url(#lion_face)\" fill=\"" +
        mane + "\" d=\"" + shaggy_path(32, 58, 23, 8, 16) +
        "\"/><ellipse cx=\"122\" cy=\"81\" rx=\"5.5\" ry=\"7\" fill=\"" + mane + "\"/>";
    draw_svg(f.cr, with_parts(cat, parts), u.b);
}

// A bear: the artwork's bison in the bear's brown, its horns, shaggy head and tail gone, its
// legs made thicker, its hump of fur a darker brown; the artwork's bear's face in place of the
// bison's, over the front of its shoulders.
void draw_bear(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const std::string thick = ";stroke-width:4;stroke-linejoin:round";
    std::string bison = studio.emoji().document("1f9ac");
    for (const char* fill : {"#8c685c", "url(#dzya)", "url(#dzyb)", "#bf967c"}) {
        bison = replaced(bison, std::string("style=\"fill:") + fill + "\"",
                         std::string("style=\"fill:") + fill + ";stroke:" + fill + thick + "\"");
    }
    // The horns, the mane's light edge, the face and its shading, eyes and nose, the head (with
    // the tail, one part with it) and its fringe.
    for (const char* part : {"#f7cc93", "#fadcb2", "#af7464", "url(#dzyc)", "#212121", "#3b2622",
                             "cx=\"20.9\"", "cx=\"40.52\"", "M15.62 42.14", "M45.2 17.76"}) {
        bison = without(bison, part);
    }
    bison = repainted(bison, {{"8C685C", "855B52"}, {"6A463E", "7A544B"}, {"BF967C", "5D4037"}});
    draw_svg(f.cr, with_parts(bison, placed(studio.emoji().document("1f43b"), 0, 22, 60)), u.b);
}

// A fox: the artwork's shepherd dog without its harness, in a fox's orange, darker along its
// back; its ears' backs and tips, its far legs and its feet black, its jaw, throat and chest
// white, and a big bushy tail of our own with a white tip behind it. The dog is drawn a little
// smaller to make room in the canvas for the tail.
void draw_fox(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const std::string orange = "FF7A22", back = "E85A0C", head = "FF6A14", black = "2D2A25",
                      white = "FAFAFA";
    std::string dog = studio.emoji().document("1f415-200d-1f9ba");
    // Names for the parts that the black is drawn only on.
    for (const auto& [fill, id] : {std::pair{"#f1a058", "fox_body"}, {"#cd8c56", "fox_neck"}}) {
        const std::string style = std::string("style=\"fill:") + fill + "\"";
        dog = replaced(dog, style, std::string("id=\"") + id + "\" " + style);
    }
    for (const char* harness : {"#02bff1", "#bdbdbf", "#484c51", "#ff5f5c"}) {
        dog = without(dog, harness);
    }
    dog = repainted(dog, {{"F1A058", orange},
                          {"CD8C56", orange},
                          {"CA8E53", orange},
                          {"A67352", back},
                          {"8E6151", back},
                          {"855A51", back},
                          {"C68B53", head},
                          {"A37152", head},
                          {"8D6051", head},
                          {"865A52", "3E3A36"},
                          {"875A51", "4A4A4C"},
                          {"FFA9AB", "FEE9C9"},
                          {"464C52", black}});
    const std::string tail =
        "M84 62 C96 56 112 62 120 74 C126 84 128 96 126 104 C118 106 106 100 98 90 "
        "C92 82 86 72 84 62 Z";
    const std::string under =
        "<clipPath id=\"fox_tail\"><path d=\"" + tail + "\"/></clipPath><path d=\"" + tail +
        "\" fill=\"#" + orange +
        "\"/><path clip-path=\"url(#fox_tail)\" d=\"M108 90 C116 92 122 92 128 90 V110 H100 Z\" "
        "fill=\"#" +
        white + "\"/>";
    const std::string smaller = "matrix(0.86 0 0 0.86 0 11.92)";
    // The black feet only on the near legs, the black tip only on the near ear; the white
    // within the jaw, throat and chest.
    const std::string marks =
        "<g transform=\"" + smaller +
        "\"><clipPath id=\"fox_legs\"><use href=\"#fox_body\"/></clipPath>"
        "<rect clip-path=\"url(#fox_legs)\" x=\"0\" y=\"101\" width=\"128\" height=\"30\" "
        "fill=\"#" +
        black +
        "\"/><clipPath id=\"fox_ear\"><use href=\"#fox_neck\"/></clipPath><rect "
        "clip-path=\"url(#fox_ear)\" x=\"0\" y=\"0\" width=\"128\" height=\"13\" fill=\"#" +
        black +
        "\"/><path d=\"M6.5 38 C10 40.6 15 41.2 18.5 40.4 C22 39.5 25.5 37 29 38 L31 46 C35 54 "
        "40 62 40 72 C38 77 33 78 31.5 76 C30 70 28 60 25.5 52 C24.8 48.5 23.6 46 22.5 43.8 "
        "C17 43.6 11 42.5 6.5 38 Z\" fill=\"#" +
        white + "\"/></g>";
    draw_svg(f.cr, with_parts(regrouped(dog, smaller, under), marks), u.b);
}

// A zebra: the artwork's horse in white, its mane, tail, muzzle and hooves black, striped
// in black over its neck, body and legs (drawn only where the horse is).
void draw_zebra(const Frame& f, Studio& studio) {
    const Unit u = unit_of(f);
    const std::string black = "2B2B2B", grey = "BDBDBD", pale = "EEEEEE";
    const std::string horse = repainted(studio.emoji().document("1f40e"), {{"FEAF5F", "FAFAFA"},
                                                                           {"865B52", black},
                                                                           {"B3875D", "E0E0E0"},
                                                                           {"895D52", black},
                                                                           {"916656", black},
                                                                           {"946554", black},
                                                                           {"9F6C55", black},
                                                                           {"A4785A", grey},
                                                                           {"A67255", grey},
                                                                           {"A87C5B", grey},
                                                                           {"C08358", pale},
                                                                           {"DD985B", pale},
                                                                           {"E09A5C", pale},
                                                                           {"6B4733", "212121"},
                                                                           {"523226", "212121"}});
    cairo_t* cr = f.cr;
    cairo_push_group(cr);
    draw_svg(cr, horse, u.b);
    // The stripes fall only on the horse: each is painted atop what is drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const rt::Colour stripe = rt::rgb(0x2B2B2B);
    for (int k = 0; k < 10; ++k) {
        const double x = 0.27 + k * 0.068;
        stroke_line(f, u, {{x, 0.22}, {x + 0.02, 0.44}, {x - 0.01, 0.64}}, stripe, 0.03);
    }
    for (int k = 0; k < 7; ++k) {
        const double y = 0.68 + k * 0.048;
        stroke_line(f, u, {{0.2, y}, {0.95, y + 0.01}}, stripe, 0.02);
    }
    // The raised foreleg: across its upper part, then across its lower part down to the
    // hoof, clear of the chest.
    for (double x : {0.09, 0.13, 0.17})
        stroke_line(f, u, {{x - 0.01, 0.54}, {x + 0.01, 0.66}}, stripe, 0.02);
    for (double y : {0.66, 0.71}) stroke_line(f, u, {{0.0, y}, {0.17, y + 0.01}}, stripe, 0.02);
    // The face: across the nose under the eye, and down the cheek behind it.
    for (double y : {0.315, 0.36}) stroke_line(f, u, {{0.03, y}, {0.21, y + 0.02}}, stripe, 0.02);
    for (int k = 0; k < 3; ++k) {
        const double y = 0.2 + k * 0.045;
        stroke_line(f, u, {{0.17, y - 0.01}, {0.27, y + 0.02}}, stripe, 0.02);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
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

// The animals drawn over the emoji artwork, which their drawings take from the studio;
// their colours are those of the artwork or of its repainting.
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
