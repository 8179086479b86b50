/*
 * Builds the list of named drawings that card_drawings returns: plain shapes, a colour swatch,
 * pictured things and a backdrop. Two constant tables, shapes and things, pair names with
 * functions, and card_drawings wraps their rows in lambdas that take a frame and colours and leave
 * the Studio argument unused. Shape functions only add a path, which draw_shape has shadowed,
 * filled and outlined; the things paint themselves from back to front in unit coordinates, so the
 * order of their calls decides what covers what. Colours are read by index, so a table row's count
 * has to cover the highest index its function uses.
 */
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/cook/drawings.h"
#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// The look of the shell's shapes: a margin, a darker outline and a soft shadow, as
// proportions of the frame's smaller side.
constexpr double shape_margin = 0.10;
// On a 200 pixel frame the stroke is 7 pixels wide. Half of it, 3.5 pixels, falls outside the
// path, well within the 20 pixel margin.
constexpr double outline_width = 0.035;
constexpr double outline_darkening = 0.28;
// Blur and drop are multiplied by the frame's size, 6 and 4 pixels at 200; the last value is an
// opacity and is used as it is.
constexpr Shadow shape_shadow{0.03, 0.02, 0.25};

// Fills the current path in the colour with a darker outline, over a soft shadow.
void fill_with_outline(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    // The shadow comes first, to lie beneath the shape. It leaves the current path in place, which
    // the fill below relies on.
    paint_shadow(frame, {shape_shadow.blur * size, shape_shadow.drop * size, shape_shadow.alpha});
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    set_colour(cr, darker(colour, outline_darkening));
    cairo_set_line_width(cr, size * outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A regular polygon of n corners, one corner at the top, lowered so that it stands centred.
void polygon_path(cairo_t* cr, const Box& box, int n) {
    // The radius to the corners, not to the edges.
    const double r = box.width / 2;
    // An odd polygon has a corner at the top and stands on an edge, lowered to sit centred;
    // an even one is turned to have an edge at the top and at the bottom.
    const bool odd = n % 2 == 1;
    // With y pointing down, -pi / 2 is straight up. A hexagon starts 30 degrees further on, so its
    // top edge runs between the corners at -120 and -60 degrees.
    const double start = -pi / 2 + (odd ? 0 : pi / n);
    // An odd polygon reaches r above its centre but only r * cos(pi / n) below, so half the
    // difference is added: a pentagon with r = 100 moves down by about 9.5.
    const double cy = box.centre_y() + (odd ? r * (1 - std::cos(pi / n)) / 2 : 0);
    for (int i = 0; i < n; ++i) {
        const double angle = start + i * 2 * pi / n;
        const double x = box.centre_x() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Within this unnamed namespace the name hides the canvas helper that also takes a turn, so
// five-argument calls here land on this one.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

// Full width but only 0.68 of the box's height, so that it reads as an oval and not as a circle.
void oval_path(cairo_t* cr, const Box& b) {
    ellipse_path(cr, b.centre_x(), b.centre_y(), b.width / 2, b.height * 0.34);
}

void rectangle_path(cairo_t* cr, const Box& b) {
    // Takes the middle 60 percent of the height, so a square box gives a 5 to 3 rectangle.
    rounded_rectangle_path(cr, {b.x, b.y + b.height * 0.2, b.width, b.height * 0.6},
                           b.width * 0.05);
}

void rhombus_path(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.centre_x(), b.y);
    cairo_line_to(cr, b.x + b.width * 0.82, b.centre_y());
    cairo_line_to(cr, b.centre_x(), b.y + b.height);
    cairo_line_to(cr, b.x + b.width * 0.18, b.centre_y());
    cairo_close_path(cr);
}

void cross_path(cairo_t* cr, const Box& b) {
    // The corners below are given on a grid of three by three cells, listed clockwise from the top
    // arm's left corner; t is the side of one cell.
    const double t = b.width / 3;
    const double points[12][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2},
                                  {2, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    for (int i = 0; i < 12; ++i) {
        const double x = b.x + points[i][0] * t;
        const double y = b.y + points[i][1] * t;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// An arrow pointing right: a shaft and a head.
void arrow_path(cairo_t* cr, const Box& b) {
    // These map 0 to 1 across the box. The shaft is 0.24 thick, from 0.38 to 0.62, and the head
    // spans 0.18 to 0.82, both centred on 0.5.
    const auto x = [&](double u) { return b.x + u * b.width; };
    const auto y = [&](double v) { return b.y + v * b.height; };
    cairo_move_to(cr, x(0.0), y(0.38));
    cairo_line_to(cr, x(0.55), y(0.38));
    cairo_line_to(cr, x(0.55), y(0.18));
    cairo_line_to(cr, x(1.0), y(0.5));
    cairo_line_to(cr, x(0.55), y(0.82));
    cairo_line_to(cr, x(0.55), y(0.62));
    cairo_line_to(cr, x(0.0), y(0.62));
    cairo_close_path(cr);
}

// A crescent moon opening to the right: a disc less a disc moved right.
void crescent_path(cairo_t* cr, const Box& b) {
    const double r = b.width / 2;
    const double cx = b.centre_x();
    const double cy = b.centre_y();
    // The two factors depend on each other: the circles must cross for the square root below to be
    // real. Here 0.82 + 0.48 = 1.30 of r, so the inner disc breaks through the right edge, and
    // 0.66 r is left at the thickest point on the left.
    const double inner = r * 0.82;
    const double shift = r * 0.48;
    // The two circles meet where x = (r² - inner² + shift²) / (2 shift) from the centre.
    const double mx = (r * r - inner * inner + shift * shift) / (2 * shift);
    // With these factors mx is about 0.58 r and my about 0.81 r; the crossing points lie at plus
    // and minus my.
    const double my = std::sqrt(r * r - mx * mx);
    const double outer_angle = std::atan2(my, mx);
    const double inner_angle = std::atan2(my, mx - shift);
    cairo_new_sub_path(cr);
    // The long way round the outer circle, from about 54 degrees through the left side to about
    // 306.
    cairo_arc(cr, cx, cy, r, outer_angle, 2 * pi - outer_angle);
    // Back along the inner circle with falling angles, from about 277 through 180 to 83 degrees.
    // It starts where the outer arc ended, so the two join without a visible line.
    cairo_arc_negative(cr, cx + shift, cy, inner, 2 * pi - inner_angle, inner_angle);
    cairo_close_path(cr);
}

// A name with a function that adds the shape's path to the context. Plain function pointers let
// the table be constant; the lambdas in it capture nothing and so convert to one.
struct Shape {
    std::string_view name;
    void (*path)(cairo_t*, const Box&);
};

constexpr std::array shapes{
    Shape{"oval", oval_path},
    Shape{"rectangle", rectangle_path},
    Shape{"rhombus", rhombus_path},
    Shape{"cross", cross_path},
    Shape{"arrow", arrow_path},
    Shape{"crescent", crescent_path},
    Shape{"pentagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 5); }},
    Shape{"hexagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 6); }},
    Shape{"heptagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 7); }},
    Shape{"octagon", [](cairo_t* cr, const Box& b) { polygon_path(cr, b, 8); }},
};

void draw_shape(const Frame& frame, const Shape& shape, rt::Colour colour) {
    cairo_new_path(frame.cr);
    // On a 300 x 200 frame the square is 200 wide at x = 50, and the inset leaves a 160 box at
    // (70, 20).
    shape.path(frame.cr, frame.box().square().inset(frame.size() * shape_margin));
    fill_with_outline(frame, colour);
}

// A bold colour swatch: a paint blob of the colour with a soft shine, on the frame.
void draw_swatch(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    // The margin is a little wider than that of the plain shapes, 24 pixels instead of 20 on a 200
    // pixel frame.
    const Box b = frame.box().square().inset(frame.size() * 0.12);
    cairo_new_path(cr);
    // A round blob with eight soft bulges.
    const int bulges = 8;
    for (int i = 0; i <= 360; ++i) {
        const double a = 2 * pi * i / 360;
        // The cosine passes through eight peaks in one turn, so the radius swings between 0.87 and
        // 0.97 of half the box and never leaves it.
        const double r = b.width / 2 * (0.92 + 0.05 * std::cos(bulges * a));
        const double x = b.centre_x() + r * std::cos(a);
        const double y = b.centre_y() + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fill_with_outline(frame, colour);
    // The shine, upper left.
    cairo_new_path(cr);
    ellipse_path(cr, b.x + b.width * 0.34, b.y + b.height * 0.3, b.width * 0.11, b.height * 0.07);
    // Half transparent white, so the colour beneath shows through and the same shine suits any
    // swatch.
    set_colour(cr, rt::white, 0.45);
    cairo_fill(cr);
}

// A calm backdrop: a soft wash from the top colour to the bottom one, with a few large
// faint circles.
void draw_backdrop(const Frame& frame, rt::Colour top, rt::Colour bottom) {
    cairo_t* cr = frame.cr;
    // The gradient runs down the frame's height only; both x coordinates are 0, so a row has one
    // colour throughout.
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, frame.height);
    cairo_pattern_add_color_stop_rgb(wash, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    // The context keeps its own reference to its source, so this gives up only the one held here.
    cairo_pattern_destroy(wash);
    const double circles[4][3] = {
        {0.08, 0.85, 0.22}, {0.92, 0.18, 0.16}, {0.85, 0.95, 0.12}, {0.2, 0.1, 0.09}};
    for (const auto& c : circles) {
        cairo_new_path(cr);
        // The radius follows the height alone, so the circles stay round on a wide frame: 0.22
        // becomes 0.352 of the height. Their centres lie near the edges, and the frame cuts them
        // off.
        cairo_arc(cr, c[0] * frame.width, c[1] * frame.height, c[2] * frame.height * 1.6, 0,
                  2 * pi);
        set_colour(cr, rt::white, 0.22);
        cairo_fill(cr);
    }
}

// The things that have no emoji, drawn flat in the emoji's manner: filled parts with a
// darker outline and a soft shine, in unit coordinates of a square box (0, 0 at its top
// left corner, 1, 1 at its bottom right).
struct Unit {
    // Has to be square for pictures to keep their proportions: s() scales lengths by the width,
    // for heights as well.
    Box b;
    double x(double u) const { return b.x + u * b.width; }
    double y(double v) const { return b.y + v * b.height; }
    double s(double d) const { return d * b.width; }
};

Unit unit_of(const Frame& frame) {
    // A 300 x 200 frame gives a 160 pixel box at (70, 20), so the unit point (0.5, 0.5) falls on
    // (150, 100).
    return {frame.box().square().inset(frame.size() * 0.1)};
}

// Fills the current path in the colour and outlines it a little darker.
void part(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    // Uses up the current path, so a drawing starts a new one for its next part. The outline
    // follows the frame's size and not the part's, which gives small and large parts lines of
    // equal weight.
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    set_colour(cr, darker(colour, 0.3));
    cairo_set_line_width(cr, frame.size() * 0.018);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// An ellipse in unit coordinates, turned by `turn` degrees.
void oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
          double turn = 0) {
    cairo_t* cr = frame.cr;
    // Only the matrix is undone at the end; the path stays. The ellipse is stretched along its own
    // axes before it is turned, and with y pointing down a positive turn is clockwise. The current
    // path is not cleared here, so callers that want the ellipse alone clear it first.
    cairo_save(cr);
    cairo_translate(cr, u.x(cx), u.y(cy));
    cairo_rotate(cr, turn * pi / 180);
    cairo_scale(cr, u.s(rx), u.s(ry));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

void filled_oval(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
                 rt::Colour colour, double turn = 0) {
    // Without this, a path left over from before would be filled and outlined along with the oval.
    cairo_new_path(frame.cr);
    oval(frame, u, cx, cy, rx, ry, turn);
    part(frame, colour);
}

void shine(const Frame& frame, const Unit& u, double cx, double cy, double rx, double ry,
           double turn = -30) {
    cairo_new_path(frame.cr);
    oval(frame, u, cx, cy, rx, ry, turn);
    // Filled without an outline, unlike part, so that it looks like light on the surface and not
    // like a separate piece.
    set_colour(frame.cr, rt::white, 0.4);
    cairo_fill(frame.cr);
}

// A line in unit coordinates through the points, stroked in the colour.
void stroke_line(const Frame& frame, const Unit& u,
                 std::initializer_list<std::pair<double, double>> points, rt::Colour colour,
                 double width) {
    cairo_t* cr = frame.cr;
    // Throws away any path under construction, so a shape must be filled before a line is drawn
    // over it.
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [px, py] : points) {
        first ? cairo_move_to(cr, u.x(px), u.y(py)) : cairo_line_to(cr, u.x(px), u.y(py));
        first = false;
    }
    set_colour(cr, colour);
    // The width is in units of the box as well: 0.012 in a 160 pixel box is about 1.9 pixels.
    cairo_set_line_width(cr, u.s(width));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A smooth closed outline through the points (a Catmull-Rom curve), in unit coordinates.
void smooth_path(cairo_t* cr, const Unit& u, const std::vector<std::pair<double, double>>& p) {
    const std::size_t n = p.size();
    cairo_new_sub_path(cr);
    // Reads the first point straight away, so the list must not be empty.
    cairo_move_to(cr, u.x(p[0].first), u.y(p[0].second));
    for (std::size_t i = 0; i < n; ++i) {
        // The index wraps round to close the curve; adding n first keeps the unsigned value from
        // going below zero at i = 0.
        const auto& p0 = p[(i + n - 1) % n];
        const auto& p1 = p[i];
        const auto& p2 = p[(i + 1) % n];
        const auto& p3 = p[(i + 2) % n];
        // One cubic per pair of neighbours. The tangent at a point is half the way from the one
        // before to the one after, and a Bezier handle is a third of that, hence the 6. At the top
        // of draw_fig the handle is 0.5 + (0.66 - 0.34) / 6 = 0.553 at an unchanged height of
        // 0.18, so the outline passes over the top level.
        cairo_curve_to(cr, u.x(p1.first + (p2.first - p0.first) / 6),
                       u.y(p1.second + (p2.second - p0.second) / 6),
                       u.x(p2.first - (p3.first - p1.first) / 6),
                       u.y(p2.second - (p3.second - p1.second) / 6), u.x(p2.first), u.y(p2.second));
    }
    cairo_close_path(cr);
}

void smooth_part(const Frame& frame, const Unit& u,
                 const std::vector<std::pair<double, double>>& points, rt::Colour colour) {
    cairo_new_path(frame.cr);
    smooth_path(frame.cr, u, points);
    part(frame, colour);
}

// The colour mixed with white by `amount` (0 to 1): the raised parts of a thing.
rt::Colour lighter(rt::Colour colour, double amount) {
    // Moves a channel the given part of its way to 255: 100 with an amount of 0.2 gives 131.
    const auto mix = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c + (255 - c) * amount));
    };
    return {mix(colour.r), mix(colour.g), mix(colour.b)};
}

constexpr rt::Colour leaf_green = rt::rgb(0x558B2F);
constexpr rt::Colour stem_brown = rt::rgb(0x6D4C41);
constexpr rt::Colour eye_black = rt::rgb(0x212121);

// A pointed leaf from its base, `length` long, pointing at `angle` degrees (0 up).
void leaf(const Frame& frame, const Unit& u, double bx, double by, double length, double angle,
          rt::Colour colour) {
    const double a = angle * pi / 180;
    // The tip: sine goes with x and minus cosine with y, so 0 degrees points up and 90 points
    // right.
    const double tx = bx + length * std::sin(a);
    const double ty = by - length * std::cos(a);
    // A vector across the leaf, at right angles to its direction, 0.32 of its length; it pushes
    // the two edges apart.
    const double nx = std::cos(a) * length * 0.32;
    const double ny = std::sin(a) * length * 0.32;
    const double mx = (bx + tx) / 2;
    const double my = (by + ty) / 2;
    cairo_t* cr = frame.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(bx), u.y(by));
    // Up one edge and then back down the other, mirrored. The handle nearer the base is pushed out
    // in full and the one nearer the tip only 0.6 as far, so the leaf is fuller towards its base.
    cairo_curve_to(cr, u.x(mx + nx), u.y(my + ny), u.x(mx + nx * 0.6), u.y(my + ny * 0.6), u.x(tx),
                   u.y(ty));
    cairo_curve_to(cr, u.x(mx - nx * 0.6), u.y(my - ny * 0.6), u.x(mx - nx), u.y(my - ny), u.x(bx),
                   u.y(by));
    cairo_close_path(cr);
    part(frame, colour);
    // The midrib stops at 0.8 of the length: half way, plus 0.3 more. It follows the fill because
    // stroke_line starts a path of its own.
    stroke_line(frame, u, {{bx, by}, {mx + (tx - bx) * 0.3, my + (ty - by) * 0.3}},
                darker(colour, 0.25), 0.012);
}

void eye(const Frame& frame, const Unit& u, double cx, double cy, double r) {
    filled_oval(frame, u, cx, cy, r, r, rt::white);
    cairo_new_path(frame.cr);
    // The pupil sits a little to the right. Its far edge is at 0.2 + 0.55 = 0.75 of the radius, so
    // it stays inside the white.
    oval(frame, u, cx + r * 0.2, cy, r * 0.55, r * 0.55);
    set_colour(frame.cr, eye_black);
    cairo_fill(frame.cr);
}

// Fruits.
void draw_berries(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // Five leaves fan out from one point and are drawn before the fruit, which hides where they
    // meet.
    for (double a : {-70.0, -35.0, 0.0, 35.0, 70.0}) leaf(f, u, 0.5, 0.2, 0.2, a, leaf_green);
    // Drupelets in rows across an egg-shaped berry, the back rows first.
    for (int row = 0; row < 6; ++row) {
        const double y = 0.3 + row * 0.11;
        // The row's height within an ellipse centred at 0.56 and 0.36 half as high, from -1 to 1;
        // the next line takes the half width there. Row 0 has t = -0.72 and half = 0.235, which
        // makes 4 drupelets; row 2 has 6.
        const double t = (y - 0.56) / 0.36;
        const double half = 0.34 * std::sqrt(std::max(0.0, 1 - t * t));
        const int count = std::max(1, static_cast<int>(std::lround(2 * half / 0.12)));
        // The centres stay 0.06 inside the row's ends: in row 0 they run from 0.325 to 0.675. A
        // single one is put in the middle, since the spacing divides by count - 1. The radius of
        // 0.075 is more than half the spacing, so neighbours overlap.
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
        // A spot holds x, y and an angle. The flame starts 0.08 below the spot and is 0.14 long.
        leaf(f, u, s[0], s[1] + 0.08, 0.14, s[2], darker(c[0], 0.08));
        // Starts half way up the flame, 0.07 along the same direction, and is 0.07 long, so both
        // end at the same tip.
        leaf(f, u, s[0] + 0.07 * std::sin(s[2] * pi / 180),
             s[1] + 0.08 - 0.07 * std::cos(s[2] * pi / 180), 0.07, s[2], c[1]);
    }
    shine(f, u, 0.38, 0.36, 0.07, 0.04);
}

void draw_fig(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // Starts at 0.2, just below the body's top at 0.18, so the body drawn next covers its lower
    // end.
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
        // Creases that spread and then draw together again: the one through 0.36 ends at 0.5 -
        // 0.14 * 0.6 = 0.416.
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
        // A cubic with both handles at the same x goes three quarters of the way there, so the
        // left seam bulges to 0.395. Its ends at 0.26 and 0.91 lie just inside the fruit, which
        // spans 0.24 to 0.92.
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
    // The three ovals share a centre and a turn and shrink, so the first shows only as a rim 0.05
    // wide round the second. The negative turn lifts the right end.
    filled_oval(f, u, 0.5, 0.52, 0.44, 0.3, c[1], -25);
    filled_oval(f, u, 0.5, 0.52, 0.39, 0.25, c[0], -25);
    filled_oval(f, u, 0.5, 0.52, 0.2, 0.1, darker(c[0], 0.12), -25);
    for (int k = 0; k < 7; ++k) {
        const double t = -0.15 + k * 0.05;
        const double x = 0.5 + t * std::cos(25 * pi / 180);
        // Follows the tilted axis, where moving right means moving up, hence the minus. The seeds
        // sit by turns 0.025 below and above it: the first is at about (0.364, 0.608).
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
        // One pass adds a valley and then a peak, 0.05 further right each time, with peaks from
        // 0.425 to 0.625.
        cairo_line_to(cr, u.x(0.4 + k * 0.05), u.y(0.2));
        cairo_line_to(cr, u.x(0.425 + k * 0.05), u.y(0.1));
    }
    cairo_line_to(cr, u.x(0.62), u.y(0.14));
    cairo_line_to(cr, u.x(0.6), u.y(0.3));
    cairo_close_path(cr);
    part(f, c[1]);
    // Drawn after the crown, whose base at 0.3 lies below the fruit's top at 0.27 and is thus
    // covered.
    filled_oval(f, u, 0.5, 0.6, 0.37, 0.33, c[0]);
    shine(f, u, 0.36, 0.48, 0.08, 0.05);
}

// Vegetables.
void draw_root(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // Leaves and root tip come before the body, which covers their joints: the leaves start at 0.4
    // and the tip at 0.75, while the body reaches from 0.36 to 0.84.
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
        // The veins leave the bottom of the head together and bend at 0.8 of their spread; the
        // outermost ones end at its rim.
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
        // The furrows meet again more tightly than they spread: the one through 0.34 ends at 0.42,
        // a little above the bottom of the fruit.
        stroke_line(f, u, {{0.5, 0.2}, {x, 0.55}, {0.5 + (x - 0.5) * 0.5, 0.88}}, c[1], 0.014);
    }
    shine(f, u, 0.36, 0.5, 0.05, 0.09, 15);
}

// A long pod from its stem end (top left) to its tip (bottom right), narrowing to the tip.
void pod(const Frame& f, const Unit& u, rt::Colour body, double width) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, u.x(0.26), u.y(0.22));
    // The width moves only this first handle, so a larger value swells the pod near its stem while
    // the tip stays at (0.78, 0.9). With 0.18 the handle is at (0.44, 0.148).
    cairo_curve_to(cr, u.x(0.26 + width), u.y(0.22 - width * 0.4), u.x(0.8), u.y(0.5), u.x(0.78),
                   u.y(0.9));
    cairo_curve_to(cr, u.x(0.7), u.y(0.62), u.x(0.4), u.y(0.5), u.x(0.2), u.y(0.32));
    cairo_close_path(cr);
    part(f, body);
}

void draw_chilli(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    pod(f, u, c[0], 0.18);
    // The cap goes over the pod's blunt upper end and hides its corner.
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
    // Drawn after the ridges, so that their upper ends disappear under the cap.
    filled_oval(f, u, 0.24, 0.26, 0.08, 0.06, c[1], 40);
    stroke_line(f, u, {{0.2, 0.22}, {0.12, 0.14}}, c[1], 0.035);
}

// A button mushroom, as sold to eat: a brown cap over a pale stem.
void draw_mushroom(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    // The stem begins at 0.46, above the cap's lower edge, so that the cap drawn over it leaves no
    // gap.
    rounded_rectangle_path(cr, {u.x(0.38), u.y(0.46), u.s(0.24), u.s(0.42)}, u.s(0.08));
    part(f, c[1]);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, u.x(0.5), u.y(0.52));
    cairo_scale(cr, u.s(0.4), u.s(0.36));
    // From pi to 2 pi is the upper half, as y points down. It ends at the right, at (0.9, 0.52),
    // where the curve below goes on.
    cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
    // The matrix has to be back to normal here, because the curve's points come from u already in
    // the frame's units.
    cairo_restore(cr);
    // The underside sags to 0.58, three quarters of the way to its handles at 0.6.
    cairo_curve_to(cr, u.x(0.9), u.y(0.6), u.x(0.1), u.y(0.6), u.x(0.1), u.y(0.52));
    cairo_close_path(cr);
    part(f, c[0]);
    shine(f, u, 0.36, 0.3, 0.08, 0.04);
}

void draw_pumpkin(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    stroke_line(f, u, {{0.5, 0.32}, {0.52, 0.2}, {0.6, 0.14}}, c[1], 0.06);
    // The outer ribs come first and the inner ones overlap them; the middle rib is drawn last and
    // also covers the foot of the stalk.
    for (double x : {0.26, 0.74, 0.38, 0.62}) filled_oval(f, u, x, 0.6, 0.2, 0.28, c[0]);
    filled_oval(f, u, 0.5, 0.6, 0.17, 0.29, c[0]);
    shine(f, u, 0.46, 0.46, 0.03, 0.08, 0);
}

void draw_ginger(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // A row holds the centre, the two radii and the turn. The large middle piece is first, so the
    // smaller knobs lie on top of it.
    const double knobs[5][5] = {{0.5, 0.6, 0.34, 0.16, -10},
                                {0.24, 0.46, 0.12, 0.16, -30},
                                {0.46, 0.4, 0.1, 0.14, 10},
                                {0.72, 0.42, 0.12, 0.16, 35},
                                {0.82, 0.66, 0.1, 0.09, 0}};
    for (const auto& k : knobs) filled_oval(f, u, k[0], k[1], k[2], k[3], c[0], k[4]);
    // A second loop, so that no knob drawn later can cover a mark. The marks lie left of the
    // centre, between 0.5 and 0.3 of the knob's horizontal radius.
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
            // A bump lies t along the gourd's axis and row * 0.06 across it. The axis is (cos 40,
            // sin 40) and the direction across it (-sin 40, cos 40), which gives the signs below.
            const double t = k * 0.08;
            const double x =
                0.5 + t * std::cos(40 * pi / 180) - row * 0.06 * std::sin(40 * pi / 180);
            const double y =
                0.52 + t * std::sin(40 * pi / 180) + row * 0.06 * std::cos(40 * pi / 180);
            // The gourd narrows towards its ends, so the outer rows go without their end bumps: 27
            // places less 4 make 23.
            if (std::abs(k) == 4 && row != 0) continue;
            filled_oval(f, u, x, y, 0.03, 0.03, lighter(c[0], 0.25));
        }
    }
    stroke_line(f, u, {{0.2, 0.26}, {0.12, 0.16}}, c[1], 0.035);
}

void draw_cauliflower(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    // The leaves rise from one point at the bottom and are drawn first, so the head hides their
    // inner parts.
    for (double a : {-60.0, -25.0, 25.0, 60.0}) leaf(f, u, 0.5, 0.9, 0.5, a, c[1]);
    const double florets[9][3] = {{0.5, 0.52, 0.16},  {0.3, 0.56, 0.13},  {0.7, 0.56, 0.13},
                                  {0.38, 0.38, 0.13}, {0.62, 0.38, 0.13}, {0.5, 0.28, 0.12},
                                  {0.24, 0.42, 0.1},  {0.76, 0.42, 0.1},  {0.5, 0.66, 0.12}};
    // The list's order decides the overlap: the floret at (0.5, 0.66) is last and lies in front.
    // The factor 0.92 flattens them slightly.
    for (const auto& fl : florets) filled_oval(f, u, fl[0], fl[1], fl[2], fl[2] * 0.92, c[0]);
}

void draw_celery(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double x : {0.3, 0.42, 0.58, 0.7}) {
        for (double a : {-25.0, 25.0}) leaf(f, u, x, 0.3, 0.16, a, c[1]);
    }
    cairo_t* cr = f.cr;
    // The outer stalks come first, then the inner ones over them: they are 0.12 wide, so the one
    // at 0.44 covers 0.02 of the one at 0.34.
    for (double x : {0.34, 0.66, 0.44, 0.56}) {
        cairo_new_path(cr);
        rounded_rectangle_path(cr, {u.x(x - 0.06), u.y(0.28), u.s(0.12), u.s(0.66)}, u.s(0.05));
        part(f, c[0]);
        stroke_line(f, u, {{x, 0.32}, {x, 0.9}}, darker(c[0], 0.18), 0.01);
    }
}

// Birds, side on, facing right.
void bird_body(const Frame& f, const Unit& u, rt::Colour body, rt::Colour wing, rt::Colour beak,
               double beak_length) {
    cairo_t* cr = f.cr;
    // Legs and tail come first so that the body hides where they join it; head, beak, wing and eye
    // then go on top in that order.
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
    // Only the tip depends on the length, ending at 0.93 for 0.1 and at 0.99 for 0.16. The base at
    // 0.81 lies within the head's edge at 0.84, so no gap shows.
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
    // The crest is a segment of a circle from 180 to 342 degrees, closed by a straight chord. It
    // is laid over the head once bird_body is done, and the chord passes just above the eye.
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
    // The body comes after legs, neck and tail feathers and covers their inner ends.
    filled_oval(f, u, 0.46, 0.5, 0.26, 0.17, c[0]);
    filled_oval(f, u, 0.42, 0.48, 0.14, 0.08, lighter(c[0], 0.25), -10);
}

void draw_dragonfly(const Frame& f, const Colours& c) {
    const Unit u = unit_of(f);
    for (double side : {-1.0, 1.0}) {
        for (int pair = 0; pair < 2; ++pair) {
            cairo_new_path(f.cr);
            // Multiplying by side mirrors both the position and the slant. The wings' inner ends
            // meet at 0.5, where the body is drawn over them.
            oval(f, u, 0.5 + side * 0.24, 0.3 + pair * 0.12, 0.24, 0.06,
                 side * (pair == 0 ? -8 : 12));
            // Does by hand what part does, because the wings are slightly see-through and have a
            // thinner outline, 0.01 instead of 0.018.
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
    // The bell's upper half, from left to right, which leaves the path at (0.86, 0.5) for the hem
    // to start from.
    cairo_arc(cr, u.x(0.5), u.y(0.5), u.s(0.36), pi, 2 * pi);
    // A scalloped hem of five small arcs.
    for (int k = 0; k < 5; ++k) {
        // From right to left, as the path does: centres run from 0.788 down to 0.212. Five arcs
        // 0.144 wide make 0.72, exactly the width of the bell, so bell and hem must be changed
        // together.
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
    const std::initializer_list<std::pair<double, double>> tail{
        {0.5, 0.72}, {0.5, 0.86}, {0.44, 0.93}, {0.37, 0.89}, {0.39, 0.82}, {0.45, 0.84}};
    // The difference in width leaves a dark edge of 0.0175 on both sides. The upper end at 0.72 is
    // covered by the body, which is drawn next and reaches 0.78.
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
    // The path is kept for three uses: a dark stroke, a narrower one in the body's colour, and the
    // fill. What remains of the first is an outline (0.09 - 0.055) / 2 = 0.0175 of the size wide.
    cairo_stroke_preserve(cr);
    set_colour(cr, c[0]);
    cairo_set_line_width(cr, f.size() * 0.055);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The same lowering that polygon_path gives a pentagon, here with a radius of 0.5: about
    // 0.548. The dots are laid out round this point.
    const double cy = 0.5 + 0.5 * (1 - std::cos(pi / 5)) / 2;
    for (int arm = 0; arm < 5; ++arm) {
        // The first arm points straight up and the others follow every 72 degrees, with three dots
        // on each.
        const double a = -pi / 2 + arm * 2 * pi / 5;
        for (double r : {0.14, 0.26, 0.36}) {
            cairo_new_path(cr);
            oval(f, u, 0.5 + r * std::cos(a), cy + r * std::sin(a), 0.022, 0.022);
            set_colour(cr, c[1]);
            cairo_fill(cr);
        }
    }
}

// Transport: a yellow school bus, side on, on a wide frame.
void draw_school_bus(const Frame& f, const Colours& c) {
    cairo_t* cr = f.cr;
    const Box area = f.box().inset(f.size() * 0.1);
    // A square as wide as the area, moved so that its upper 0.6 is centred in the height; the
    // picture keeps to that part. On a 400 x 300 frame the area is 340 x 240 at (30, 30), the bus
    // takes 204 of the height, and the box starts at y = 48.
    const Unit u{{area.x, area.y + (area.height - area.width * 0.6) / 2, area.width, area.width}};
    // In this frame one unit is the width; the bus is 0.6 of it high.
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.02), u.y(0.06), u.s(0.96), u.s(0.4)}, u.s(0.05));
    part(f, c[0]);
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        // The windows are 0.03 apart and the last ends at 0.79, just before the tall pane at 0.82.
        rounded_rectangle_path(cr, {u.x(0.07 + k * 0.15), u.y(0.11), u.s(0.12), u.s(0.12)},
                               u.s(0.02));
        part(f, rt::rgb(0xB3E5FC));
    }
    cairo_new_path(cr);
    rounded_rectangle_path(cr, {u.x(0.82), u.y(0.11), u.s(0.11), u.s(0.3)}, u.s(0.02));
    part(f, rt::rgb(0xB3E5FC));
    stroke_line(f, u, {{0.03, 0.31}, {0.8, 0.31}}, c[1], 0.015);
    stroke_line(f, u, {{0.03, 0.36}, {0.8, 0.36}}, c[1], 0.015);
    for (double x : {0.22, 0.76}) {
        // Centred on the lower edge of the body at 0.46, so half of the wheel hangs below it.
        filled_oval(f, u, x, 0.46, 0.075, 0.075, c[1]);
        filled_oval(f, u, x, 0.46, 0.03, 0.03, rt::rgb(0xB0BEC5));
    }
    filled_oval(f, u, 0.955, 0.38, 0.018, 0.025, rt::rgb(0xFFF59D));
}

// Body parts: a ring round the knee of the leg picture drawn under it.
void draw_knee_ring(const Frame& f, const Colours& c) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    // Placed by fractions of the whole frame and not of a centred square, unlike most things here,
    // because it has to meet a point in another picture. The radius follows the smaller side, so
    // the ring stays round.
    cairo_arc(cr, f.width * 0.355, f.height * 0.27, f.size() * 0.11, 0, 2 * pi);
    // A faint tint inside the ring that lets the picture beneath show through; the ring itself is
    // then stroked opaque.
    set_colour(cr, c[0], 0.18);
    cairo_fill_preserve(cr);
    set_colour(cr, c[0]);
    cairo_set_line_width(cr, f.size() * 0.02);
    cairo_stroke(cr);
}

// One drawn thing: its name, how many colours its function reads, and the function.
struct Thing {
    std::string_view name;
    int colours;
    void (*draw)(const Frame&, const Colours&);
};

// A new row needs a count that covers the highest colour index in its function: draw_bird reads
// c[2] and so has 3.
constexpr std::array things{
    Thing{"berries", 2, draw_berries},
    Thing{"dragon_fruit", 2, draw_dragon_fruit},
    Thing{"fig", 2, draw_fig},
    Thing{"round_fruit", 2, draw_round_fruit},
    Thing{"papaya", 2, draw_papaya},
    Thing{"pomegranate", 2, draw_pomegranate},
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
    Thing{"bird", 3, draw_bird},
    Thing{"woodpecker", 2, draw_woodpecker},
    Thing{"ostrich", 2, draw_ostrich},
    Thing{"dragonfly", 2, draw_dragonfly},
    Thing{"jellyfish", 2, draw_jellyfish},
    Thing{"seahorse", 2, draw_seahorse},
    Thing{"starfish", 2, draw_starfish},
    Thing{"school_bus", 2, draw_school_bus},
    Thing{"knee_ring", 1, draw_knee_ring},
};

}  // namespace

std::vector<Drawing> card_drawings() {
    std::vector<Drawing> all;
    for (const Shape& shape : shapes) {
        all.push_back(
            {shape.name, 1, [&shape](const Frame& frame, const Colours& colours, Studio&) {
                 draw_shape(frame, shape, colours[0]);
             }});
    }
    all.push_back({"swatch", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_swatch(frame, colours[0]);
                   }});
    for (const Thing& thing : things) {
        all.push_back({thing.name, thing.colours,
                       [&thing](const Frame& frame, const Colours& colours, Studio&) {
                           thing.draw(frame, colours);
                       }});
    }
    // Uses its colours in order, the first at the top and the second at the bottom.
    all.push_back({"backdrop", 2, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_backdrop(frame, colours[0], colours[1]);
                   }});
    return all;
}

}  // namespace cook
