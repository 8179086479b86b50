/*
 * Draws the outlines of the colouring pages with cairo, one function per page. A function adds
 * shapes to cairo's single current path through Page, and ink_lines() or ink_fill() then paints
 * that path and empties it. The path is shared state: behind(), inside() and eye() begin by
 * throwing it away, so whatever is pending must be stroked or filled before they are called.
 * page_drawings() wraps the functions of the table as drawings, each of which makes a Page for the
 * frame it is handed.
 */
#include <cairo.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

#include "colouring/drawings/colouring_drawings.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;
constexpr rt::Colour ink = rt::rgb(0x212121);

// A colouring page: thick dark lines round large closed areas, nothing filled but the
// eyes' pupils, so that the paint under the outline shows everywhere else. Drawn in unit
// coordinates on the frame's middle square (0 to 1 down, a little beyond it across).
struct Page {
    // The frame and its cairo context are borrowed, so a Page must not outlive the draw call it
    // was made for.
    const Frame& f;
    Unit u;
    cairo_t* cr;

    // The unit square is the frame's middle square drawn in by 0.03 of the frame's size, which
    // leaves a margin for the thickness of lines that run along 0 or 1.
    explicit Page(const Frame& frame)
        : f(frame), u{frame.box().square().inset(frame.size() * 0.03)}, cr(frame.cr) {}

    void move(double x, double y) const { cairo_move_to(cr, u.x(x), u.y(y)); }
    void line(double x, double y) const { cairo_line_to(cr, u.x(x), u.y(y)); }
    void curve(double x1, double y1, double x2, double y2, double x, double y) const {
        cairo_curve_to(cr, u.x(x1), u.y(y1), u.x(x2), u.y(y2), u.x(x), u.y(y));
    }
    // Without the new sub-path cairo_arc would draw a straight line from the current point to the
    // start of the circle.
    void circle(double cx, double cy, double r) const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, u.x(cx), u.y(cy), u.s(r), 0, 2 * pi);
    }
    // Angles are in degrees, from the right and clockwise on the page because y runs down. 25 to
    // 155 therefore passes through 90, the lowest point, and makes a smile; 200 to 235 lies at the
    // upper left.
    void arc(double cx, double cy, double r, double from, double to) const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, u.x(cx), u.y(cy), u.s(r), from * pi / 180, to * pi / 180);
    }
    void oval(double cx, double cy, double rx, double ry, double turn = 0) const {
        ellipse_path(cr, u.x(cx), u.y(cy), u.s(rx), u.s(ry), turn);
    }
    // After cairo_new_sub_path there is no current point, so the first line() only moves to its
    // corner, and the polygon does not join on to what came before it.
    void polygon(const std::vector<Point>& points) const {
        cairo_new_sub_path(cr);
        for (const Point& p : points) line(p.x, p.y);
        cairo_close_path(cr);
    }
    void smooth(const std::vector<Point>& points) const { smooth_path(cr, u, points); }
    void rectangle(double x1, double y1, double x2, double y2) const {
        polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
    }

    // Strokes the path in the page's ink, thinner for small details.
    void ink_lines(double width = 0.017) const {
        set_colour(cr, ink);
        cairo_set_line_width(cr, u.s(width));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // cairo_stroke empties the path, so each call inks just what was added since the last
        // stroke or fill, and one drawing can use several widths.
        cairo_stroke(cr);
    }
    void ink_fill() const {
        set_colour(cr, ink);
        cairo_fill(cr);
    }
    // Draws `lines` everywhere but inside the shape that `front` adds to the path: a part
    // that lies behind another shows none of its lines across that shape.
    void behind(const std::function<void()>& front, const std::function<void()>& lines) const {
        // The save and restore bring back the clip and the fill rule but not the path, so a path
        // pending before the call is lost.
        cairo_save(cr);
        cairo_new_path(cr);
        // With the even-odd rule a point inside this rectangle alone is crossed once and stays
        // drawable, and a point also inside a front shape is crossed twice and is cut out. Where
        // two front shapes overlap the count is three and lines show again, so such overlaps must
        // lie clear of the lines.
        cairo_rectangle(cr, 0, 0, f.width, f.height);
        front();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        lines();
        ink_lines();
        cairo_restore(cr);
    }
    // Draws `lines` only inside the shape that `shape` adds to the path: marks on a part
    // that reach just to its outline.
    void inside(const std::function<void()>& shape, const std::function<void()>& lines) const {
        cairo_save(cr);
        cairo_new_path(cr);
        shape();
        // The clip also trims the thickness of the strokes at the shape's edge, so marks may be
        // drawn too long and still end exactly there.
        cairo_clip(cr);
        cairo_new_path(cr);
        lines();
        ink_lines();
        cairo_restore(cr);
    }
    void eye(double cx, double cy, double r) const {
        cairo_new_path(cr);
        circle(cx, cy, r);
        ink_lines(0.014);
        // The pupil sits a little to the right and stays within the ring: for r 0.05 its centre is
        // 0.0125 across and its radius 0.0225, so it reaches 0.035 from the eye's centre.
        circle(cx + r * 0.25, cy, r * 0.45);
        ink_fill();
    }
};

void draw_apple(const Page& p) {
    const auto body = [&] {
        p.smooth({{0.5, 0.3},
                  {0.68, 0.21},
                  {0.86, 0.3},
                  {0.93, 0.52},
                  {0.85, 0.78},
                  {0.68, 0.94},
                  {0.5, 0.9},
                  {0.32, 0.94},
                  {0.15, 0.78},
                  {0.07, 0.52},
                  {0.14, 0.3},
                  {0.32, 0.21}});
    };
    // The stalk runs down to 0.32, past the dip of the apple's top at 0.3, and the clip ends it on
    // the outline. behind() only cuts the body out and draws none of it, so body() is called again
    // afterwards.
    p.behind(body, [&] {
        p.smooth(
            {{0.47, 0.32}, {0.47, 0.2}, {0.45, 0.1}, {0.49, 0.07}, {0.52, 0.17}, {0.54, 0.32}});
    });
    body();
    p.ink_lines();
    p.smooth({{0.55, 0.2}, {0.62, 0.09}, {0.8, 0.04}, {0.76, 0.13}, {0.64, 0.19}});
    p.move(0.58, 0.18);
    p.curve(0.64, 0.12, 0.7, 0.09, 0.77, 0.07);
    p.arc(0.5, 0.58, 0.3, 200, 235);
    p.ink_lines();
}

void draw_fish(const Page& p) {
    const auto body = [&] { p.oval(0.46, 0.5, 0.36, 0.25); };
    p.behind(body, [&] {
        // The tail begins at x 0.74, inside the body, whose right end is at 0.82, so no gap can
        // open between them.
        p.polygon({{0.74, 0.5}, {1.0, 0.26}, {0.93, 0.5}, {1.0, 0.74}});
        p.smooth({{0.3, 0.3}, {0.4, 0.14}, {0.58, 0.16}, {0.66, 0.3}, {0.5, 0.32}});
        p.smooth({{0.42, 0.7}, {0.5, 0.84}, {0.6, 0.8}, {0.58, 0.7}});
    });
    body();
    p.move(0.12, 0.56);
    p.curve(0.15, 0.59, 0.19, 0.59, 0.21, 0.57);
    p.ink_lines();
    // The gill and the stripes across the body reach its outline.
    p.inside(body, [&] {
        p.move(0.32, 0.2);
        p.curve(0.42, 0.38, 0.42, 0.62, 0.32, 0.8);
        for (const double x : {0.55, 0.67}) {
            // At x 0.55 the body spans about 0.26 to 0.74 down, so a stripe from 0.2 to 0.8
            // overshoots at both ends and is trimmed to the outline.
            p.move(x, 0.2);
            p.curve(x + 0.08, 0.38, x + 0.08, 0.62, x, 0.8);
        }
    });
    p.eye(0.23, 0.44, 0.05);
    p.circle(0.06, 0.24, 0.035);
    p.circle(0.1, 0.12, 0.05);
    p.circle(-0.02, 0.08, 0.025);
    p.ink_lines(0.012);
}

void draw_car(const Page& p) {
    const auto wheels = [&] {
        p.circle(0.26, 0.74, 0.11);
        p.circle(0.74, 0.74, 0.11);
    };
    // The bodywork's lower edge runs at 0.74, straight through the centres of the wheels. Cutting
    // the wheels out leaves that edge only between them, from 0.37 to 0.63, and at the two ends of
    // the car.
    p.behind(wheels, [&] {
        p.move(0.06, 0.74);
        p.line(0.03, 0.68);
        p.line(0.03, 0.56);
        p.curve(0.03, 0.51, 0.08, 0.49, 0.14, 0.49);
        p.line(0.24, 0.48);
        p.line(0.34, 0.28);
        p.line(0.66, 0.28);
        p.line(0.78, 0.48);
        p.line(0.9, 0.5);
        p.curve(0.95, 0.51, 0.97, 0.54, 0.97, 0.58);
        p.line(0.97, 0.7);
        p.line(0.94, 0.74);
        cairo_close_path(p.cr);
        p.move(0.5, 0.5);
        p.line(0.5, 0.74);
    });
    wheels();
    p.circle(0.26, 0.74, 0.045);
    p.circle(0.74, 0.74, 0.045);
    p.polygon({{0.37, 0.33}, {0.48, 0.33}, {0.48, 0.46}, {0.3, 0.46}});
    p.polygon({{0.52, 0.33}, {0.63, 0.33}, {0.72, 0.46}, {0.52, 0.46}});
    p.ink_lines();
    p.oval(0.91, 0.58, 0.03, 0.025);
    p.move(0.4, 0.54);
    p.line(0.45, 0.54);
    p.move(0.55, 0.54);
    p.line(0.6, 0.54);
    p.ink_lines(0.014);
}

void draw_house(const Page& p) {
    const auto roof = [&] { p.polygon({{0.06, 0.46}, {0.5, 0.08}, {0.94, 0.46}}); };
    // The roof's slope is at about 0.22 where the chimney's left side meets it and 0.32 at its
    // right side. The chimney goes down to 0.36, so its base is hidden all along.
    p.behind(roof, [&] { p.rectangle(0.66, 0.1, 0.78, 0.36); });
    roof();
    // The walls are left open at the top, because the roof's base at 0.46 already draws that edge.
    p.move(0.15, 0.46);
    p.line(0.15, 0.96);
    p.line(0.85, 0.96);
    p.line(0.85, 0.46);
    p.circle(0.5, 0.32, 0.065);
    // The door, its top round.
    cairo_new_sub_path(p.cr);
    p.move(0.41, 0.96);
    p.line(0.41, 0.74);
    // Calls cairo directly because p.arc() would begin a new sub-path and break the door's
    // outline. The half circle starts at 0.5 - 0.09 = 0.41, where the left side ends, and comes
    // down at 0.59 for the right side.
    cairo_arc(p.cr, p.u.x(0.5), p.u.y(0.74), p.u.s(0.09), pi, 2 * pi);
    p.line(0.59, 0.96);
    for (const double x : {0.21, 0.65}) {
        p.rectangle(x, 0.56, x + 0.14, 0.7);
        p.move(x + 0.07, 0.56);
        p.line(x + 0.07, 0.7);
        p.move(x, 0.63);
        p.line(x + 0.14, 0.63);
    }
    p.ink_lines();
    // The knob is added only after the stroke has emptied the path; otherwise ink_fill() would
    // fill the walls, roof and windows too.
    p.circle(0.555, 0.86, 0.015);
    p.ink_fill();
}

void draw_flower(const Page& p) {
    const auto middle = [&] { p.circle(0.5, 0.34, 0.1); };
    const auto petals = [&] {
        for (int k = 0; k < 6; ++k) {
            // The petals stand 60 degrees apart, the first straight below the middle at 0.34 + 0.2
            // = 0.54. The position needs radians, while the turn is given in degrees with its sign
            // reversed.
            const double a = (90 + 60 * k) * pi / 180;
            p.oval(0.5 + 0.2 * std::cos(a), 0.34 + 0.2 * std::sin(a), 0.11, 0.07, -(90 + 60 * k));
        }
    };
    const auto pot = [&] {
        p.polygon({{0.34, 0.77}, {0.66, 0.77}, {0.66, 0.83}, {0.34, 0.83}});
        p.polygon({{0.37, 0.83}, {0.63, 0.83}, {0.6, 0.98}, {0.4, 0.98}});
    };
    const auto stem = [&] { p.rectangle(0.48, 0.6, 0.52, 0.79); };
    // The middle and the petals overlap, but only within 0.1 of the centre, so no lower than 0.44.
    // The stem starts at 0.6, so the even-odd count does not let it show there.
    p.behind(
        [&] {
            middle();
            petals();
            pot();
        },
        stem);
    p.behind(middle, petals);
    middle();
    pot();
    p.ink_lines();
    // The leaves begin at 0.49 and 0.51, within the stem's 0.48 to 0.52, and the clip makes them
    // grow from its sides. The stroke just before is needed, as behind() would discard the middle
    // and the pot.
    p.behind(stem, [&] {
        p.smooth({{0.49, 0.73}, {0.38, 0.65}, {0.25, 0.63}, {0.32, 0.71}});
        p.smooth({{0.51, 0.74}, {0.62, 0.66}, {0.75, 0.64}, {0.68, 0.72}});
    });
    p.circle(0.46, 0.31, 0.018);
    p.circle(0.54, 0.31, 0.018);
    p.ink_fill();
    p.arc(0.5, 0.34, 0.05, 30, 150);
    p.ink_lines(0.012);
}

void draw_butterfly(const Page& p) {
    const auto body = [&] {
        p.oval(0.5, 0.56, 0.045, 0.27);
        p.circle(0.5, 0.23, 0.065);
    };
    p.behind(body, [&] {
        for (const double side : {-1.0, 1.0}) {
            // Measures from the centre line, so one set of points gives both halves: x(0.45) is
            // 0.05 on the left and 0.95 on the right.
            const auto x = [side](double d) { return 0.5 + side * d; };
            p.smooth({{x(0.03), 0.42},
                      {x(0.16), 0.2},
                      {x(0.36), 0.12},
                      {x(0.45), 0.24},
                      {x(0.4), 0.44},
                      {x(0.04), 0.54}});
            p.smooth({{x(0.03), 0.58},
                      {x(0.3), 0.58},
                      {x(0.4), 0.76},
                      {x(0.28), 0.92},
                      {x(0.14), 0.86},
                      {x(0.04), 0.7}});
            p.circle(x(0.28), 0.3, 0.07);
            p.circle(x(0.24), 0.74, 0.055);
            // The feeler starts inside the head, where it is hidden, and ends at x(0.14), which is
            // 0.36 or 0.64, the centres of the two knobs drawn below.
            p.move(x(0.03), 0.2);
            p.curve(x(0.06), 0.12, x(0.1), 0.08, x(0.14), 0.06);
        }
    });
    body();
    p.circle(0.36, 0.06, 0.02);
    p.circle(0.64, 0.06, 0.02);
    p.move(0.47, 0.48);
    p.line(0.53, 0.48);
    p.move(0.47, 0.58);
    p.line(0.53, 0.58);
    p.move(0.47, 0.68);
    p.line(0.53, 0.68);
    p.ink_lines();
}

void draw_cat(const Page& p) {
    const auto head = [&] { p.circle(0.5, 0.3, 0.2); };
    const auto paws = [&] {
        p.oval(0.41, 0.93, 0.075, 0.045);
        p.oval(0.59, 0.93, 0.075, 0.045);
    };
    const auto body = [&] { p.oval(0.5, 0.72, 0.22, 0.24); };
    // The parts go from back to front: the tail behind body and paws, the body behind head and
    // paws, the ears behind the head. Body and paws overlap only below 0.885, under the tail's
    // lowest point at 0.84, so the tail stays hidden where it should.
    p.behind(
        [&] {
            body();
            paws();
        },
        [&] {
            p.smooth({{0.66, 0.82},
                      {0.84, 0.84},
                      {0.94, 0.74},
                      {0.96, 0.6},
                      {0.91, 0.48},
                      {0.87, 0.5},
                      {0.9, 0.6},
                      {0.88, 0.7},
                      {0.8, 0.76},
                      {0.68, 0.74}});
        });
    p.behind(
        [&] {
            head();
            paws();
        },
        body);
    p.behind(head, [&] {
        p.polygon({{0.33, 0.22}, {0.3, 0.04}, {0.46, 0.13}});
        p.polygon({{0.67, 0.22}, {0.7, 0.04}, {0.54, 0.13}});
    });
    head();
    paws();
    p.ink_lines();
    p.oval(0.42, 0.27, 0.035, 0.05);
    p.oval(0.58, 0.27, 0.035, 0.05);
    p.ink_lines(0.012);
    // The pupils are 0.01 to the right of the eyes' centres, and they share one fill with the
    // nose.
    p.oval(0.43, 0.275, 0.015, 0.03);
    p.oval(0.59, 0.275, 0.015, 0.03);
    p.polygon({{0.47, 0.35}, {0.53, 0.35}, {0.5, 0.385}});
    p.ink_fill();
    p.move(0.5, 0.385);
    p.curve(0.49, 0.42, 0.45, 0.43, 0.43, 0.41);
    p.move(0.5, 0.385);
    p.curve(0.51, 0.42, 0.55, 0.43, 0.57, 0.41);
    // The whiskers start 0.1 from the middle of the face and end at 0.27, beyond the head's radius
    // of 0.2.
    for (const double side : {-1.0, 1.0}) {
        p.move(0.5 + side * 0.1, 0.37);
        p.line(0.5 + side * 0.27, 0.33);
        p.move(0.5 + side * 0.1, 0.4);
        p.line(0.5 + side * 0.27, 0.42);
    }
    p.ink_lines(0.01);
}

void draw_sun(const Page& p) {
    p.circle(0.5, 0.5, 0.25);
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30 * pi / 180;
        // Half the width of a ray at its base. Rays come every 30 degrees and take up 16, which
        // leaves 14 between neighbours, and they start at 0.31, clear of the disc's 0.25.
        const double side = 8 * pi / 180;
        p.polygon({{0.5 + 0.31 * std::cos(a - side), 0.5 + 0.31 * std::sin(a - side)},
                   {0.5 + 0.47 * std::cos(a), 0.5 + 0.47 * std::sin(a)},
                   {0.5 + 0.31 * std::cos(a + side), 0.5 + 0.31 * std::sin(a + side)}});
    }
    p.arc(0.5, 0.52, 0.13, 25, 155);
    p.ink_lines();
    // Comes after the stroke, since eye() would throw away the disc, the rays and the smile.
    p.eye(0.42, 0.43, 0.035);
    p.eye(0.58, 0.43, 0.035);
    p.circle(0.33, 0.52, 0.04);
    p.circle(0.67, 0.52, 0.04);
    p.ink_lines(0.01);
}

// Water along the bottom of the page: a band with a wavy top.
void waves(const Page& p, double top) {
    cairo_new_sub_path(p.cr);
    p.move(-0.14, top);
    for (int k = 0; k < 6; ++k) {
        // Six waves of 0.213 from -0.14 end at 1.138, practically the right edge at 1.14. Control
        // points 0.04 above `top` lift each crest by three quarters of that, 0.03.
        const double x = -0.14 + k * 0.213;
        p.curve(x + 0.05, top - 0.04, x + 0.16, top - 0.04, x + 0.213, top);
    }
    p.line(1.14, 0.99);
    p.line(-0.14, 0.99);
    cairo_close_path(p.cr);
}

void draw_boat(const Page& p) {
    const auto hull = [&] {
        cairo_new_sub_path(p.cr);
        p.move(0.08, 0.6);
        p.line(0.92, 0.6);
        p.curve(0.86, 0.7, 0.8, 0.78, 0.74, 0.8);
        p.line(0.26, 0.8);
        p.curve(0.2, 0.78, 0.14, 0.7, 0.08, 0.6);
        cairo_close_path(p.cr);
    };
    // With 0.84 the crests come to 0.81, just under the hull's bottom at 0.8.
    p.behind(hull, [&] { waves(p, 0.84); });
    p.behind(hull, [&] {
        // The mast stands on the deck line at 0.6, and the sails stop above it at 0.54.
        p.rectangle(0.485, 0.08, 0.525, 0.6);
        p.polygon({{0.465, 0.14}, {0.465, 0.54}, {0.16, 0.54}});
        p.polygon({{0.545, 0.2}, {0.545, 0.54}, {0.82, 0.54}});
        p.polygon({{0.525, 0.08}, {0.65, 0.11}, {0.525, 0.15}});
    });
    hull();
    p.circle(0.34, 0.69, 0.035);
    p.circle(0.5, 0.69, 0.035);
    p.circle(0.66, 0.69, 0.035);
    p.ink_lines();
}

void draw_duck(const Page& p) {
    const auto head = [&] { p.circle(0.3, 0.32, 0.15); };
    const auto body = [&] {
        p.smooth({{0.2, 0.5},
                  {0.34, 0.42},
                  {0.5, 0.52},
                  {0.66, 0.54},
                  {0.86, 0.38},
                  {0.93, 0.46},
                  {0.86, 0.7},
                  {0.64, 0.84},
                  {0.36, 0.84},
                  {0.14, 0.68}});
    };
    // The crests reach 0.83 and the body's lowest points lie at 0.84, so the duck sits in the
    // water and hides the waves behind it. Head and body overlap well above that, where no wave
    // line runs.
    p.behind(
        [&] {
            head();
            body();
        },
        [&] { waves(p, 0.86); });
    // The body's line is left out inside the head, so the head can be drawn as a whole circle over
    // the neck.
    p.behind(head, body);
    p.behind(head, [&] {
        p.smooth({{0.17, 0.28}, {0.04, 0.31}, {0.0, 0.36}, {0.04, 0.4}, {0.17, 0.42}});
    });
    head();
    p.smooth({{0.42, 0.62}, {0.6, 0.58}, {0.74, 0.62}, {0.62, 0.74}, {0.46, 0.72}});
    p.ink_lines();
    p.eye(0.3, 0.28, 0.035);
}

// Plain function pointers are enough, as the functions keep no state, and they let the table be
// constexpr.
struct PageDrawing {
    std::string_view name;
    void (*draw)(const Page&);
};

// The names must match the recipes ColouringParts::pictures() makes from "draw:page_" and the
// page's thing: "apple" asks for page_apple. A new page needs an entry here as well as its row in
// the page table.
constexpr std::array pages{
    PageDrawing{"page_apple", draw_apple},   PageDrawing{"page_fish", draw_fish},
    PageDrawing{"page_car", draw_car},       PageDrawing{"page_house", draw_house},
    PageDrawing{"page_flower", draw_flower}, PageDrawing{"page_butterfly", draw_butterfly},
    PageDrawing{"page_cat", draw_cat},       PageDrawing{"page_sun", draw_sun},
    PageDrawing{"page_boat", draw_boat},     PageDrawing{"page_duck", draw_duck},
};

}  // namespace

// The outline of each colouring page, no colours.
std::vector<Drawing> page_drawings() {
    std::vector<Drawing> all;
    // Each lambda keeps a reference to its entry, not a copy. That holds after the return because
    // `pages` lives as long as the program.
    for (const PageDrawing& page : pages) {
        all.push_back({page.name, 0, [&page](const Frame& frame, const Colours&, Studio&) {
                           // Clears any path left on the context, so that the first stroke of the
                           // page holds only its own shapes.
                           cairo_new_path(frame.cr);
                           page.draw(Page(frame));
                       }});
    }
    return from_here(std::move(all));
}

}  // namespace cook
