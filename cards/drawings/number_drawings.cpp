#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/text.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// How each digit and capital is written, stroke by stroke in writing order, in a box 100
// units high (0 the top, 100 the foot) and as wide as the glyph: "M x y" starts a stroke,
// "L x y" draws a line, "A cx cy rx ry from to" an arc of the ellipse round (cx, cy) from the
// angle `from` to `to` in degrees (0 to the right, 90 down: a falling angle turns against the
// clock).
struct Glyph {
    char glyph;
    double width;
    std::string_view strokes;
};
constexpr std::array<Glyph, 36> glyphs{{
    {'0', 60, "M 30 2 A 30 50 28 48 -90 -450"},
    {'1', 44, "M 8 22 L 28 2 L 28 100"},
    {'2', 62, "M 6 22 A 31 27 25 25 200 380 L 4 100 L 60 100"},
    {'3', 60, "M 8 12 A 30 25 23 23 220 450 A 30 74 26 26 -90 155"},
    {'4', 64, "M 12 0 L 6 64 L 62 64 M 48 20 L 48 100"},
    {'5', 60, "M 12 0 L 11 46 A 30 70 26 28 -128 152 M 12 0 L 56 0"},
    {'6', 62, "M 52 6 L 40 2 A 34 56 30 54 -100 -180 A 31 72 27 28 180 -185"},
    {'7', 60, "M 4 0 L 58 0 L 24 100"},
    {'8', 60, "M 50 12 A 30 25 22 24 -30 -270 A 30 74 27 26 -90 270 A 30 25 22 24 90 -30"},
    {'9', 62, "M 56 30 A 30 30 26 30 0 -360 L 54 100"},
    {'A', 80, "M 40 0 L 4 100 M 40 0 L 76 100 M 18 64 L 62 64"},
    {'B', 64,
     "M 8 0 L 8 100 M 8 0 L 32 0 A 32 24 20 24 -90 90 L 8 48 L 36 48 "
     "A 36 74 24 26 -90 90 L 8 100"},
    {'C', 78, "M 72 18 A 42 50 38 50 -40 -320"},
    {'D', 70, "M 8 0 L 8 100 M 8 0 L 24 0 A 24 50 42 50 -90 90 L 8 100"},
    {'E', 60, "M 10 0 L 10 100 M 10 0 L 56 0 M 10 50 L 48 50 M 10 100 L 56 100"},
    {'F', 58, "M 10 0 L 10 100 M 10 0 L 56 0 M 10 50 L 46 50"},
    {'G', 84, "M 74 18 A 44 50 38 50 -40 -350 L 52 58"},
    {'H', 70, "M 8 0 L 8 100 M 62 0 L 62 100 M 8 50 L 62 50"},
    {'I', 30, "M 15 0 L 15 100"},
    {'J', 52, "M 42 0 L 42 72 A 24 72 18 26 0 170"},
    {'K', 66, "M 8 0 L 8 100 M 60 0 L 10 58 M 26 40 L 62 100"},
    {'L', 56, "M 8 0 L 8 100 L 54 100"},
    {'M', 90, "M 6 0 L 6 100 M 6 0 L 45 72 L 84 0 L 84 100"},
    {'N', 72, "M 6 0 L 6 100 M 6 0 L 66 100 L 66 0"},
    {'O', 84, "M 42 0 A 42 50 38 50 -90 -450"},
    {'P', 62, "M 8 0 L 8 100 M 8 0 L 32 0 A 32 26 24 26 -90 90 L 8 52"},
    {'Q', 84, "M 42 0 A 42 50 38 50 -90 -450 M 50 70 L 80 102"},
    {'R', 64, "M 8 0 L 8 100 M 8 0 L 32 0 A 32 25 22 25 -90 90 L 12 50 L 58 100"},
    {'S', 64, "M 54 12 A 32 26 26 24 -30 -270 A 32 75 28 25 -90 150"},
    {'T', 70, "M 35 0 L 35 100 M 4 0 L 66 0"},
    {'U', 70, "M 8 0 L 8 66 A 35 66 27 34 180 0 L 62 0"},
    {'V', 72, "M 4 0 L 36 100 L 68 0"},
    {'W', 104, "M 4 0 L 26 100 L 52 20 L 78 100 L 100 0"},
    {'X', 68, "M 6 0 L 62 100 M 62 0 L 6 100"},
    {'Y', 68, "M 6 0 L 34 52 M 62 0 L 34 52 L 34 100"},
    {'Z', 68, "M 6 0 L 62 0 L 6 100 L 62 100"},
}};

// The look of the guide, in parts of the glyph's height: a thick light track with a dark
// edge that stands out from the room's pale backdrop (the crayon's red shows well on both);
// at each stroke's start a green dot with its number, and an arrow along the stroke.
constexpr double glyph_height = 0.8;  // of the frame's height
constexpr double edge_width = 0.15;
constexpr double track_width = 0.11;
constexpr double dot_radius = 0.075;
constexpr double arrow_gap = 0.08;  // from the dot's edge to the arrow's middle
constexpr double arrow_size = 0.05;
constexpr rt::Colour track = rt::white;
constexpr rt::Colour marker = rt::rgb(0x2E7D32);

using Stroke = std::vector<Point>;

// The strokes as lines through closely spaced points, in the glyph's units.
std::vector<Stroke> strokes_of(std::string_view text) {
    std::vector<Stroke> strokes;
    std::istringstream in{std::string(text)};
    std::string command;
    while (in >> command) {
        if (command == "M") {
            Point p;
            in >> p.x >> p.y;
            strokes.push_back({p});
        } else if (command == "L") {
            Point p;
            in >> p.x >> p.y;
            const Point from = strokes.back().back();
            const int steps = std::max(1, static_cast<int>(std::hypot(p.x - from.x, p.y - from.y)));
            for (int k = 1; k <= steps; ++k) {
                strokes.back().push_back(
                    {from.x + (p.x - from.x) * k / steps, from.y + (p.y - from.y) * k / steps});
            }
        } else {  // "A"
            double cx = 0, cy = 0, rx = 0, ry = 0, from = 0, to = 0;
            in >> cx >> cy >> rx >> ry >> from >> to;
            const int steps = std::max(8, static_cast<int>(std::abs(to - from) / 2));
            for (int k = 0; k <= steps; ++k) {
                const double a = (from + (to - from) * k / steps) * pi / 180;
                strokes.back().push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
            }
        }
    }
    return strokes;
}

// The point `distance` along the stroke, and the direction it runs there.
struct Along {
    Point at;
    Point direction;
};
Along along_stroke(const Stroke& stroke, double distance) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const double dx = stroke[i].x - stroke[i - 1].x, dy = stroke[i].y - stroke[i - 1].y;
        const double step = std::hypot(dx, dy);
        if (step <= 0) continue;
        if (distance <= step || i + 1 == stroke.size()) {
            const double t = std::min(1.0, distance / step);
            return {{stroke[i - 1].x + dx * t, stroke[i - 1].y + dy * t}, {dx / step, dy / step}};
        }
        distance -= step;
    }
    return {stroke.front(), {1, 0}};
}

void trace_line(cairo_t* cr, const Stroke& stroke, double width, rt::Colour colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, stroke.front().x, stroke.front().y);
    for (const Point& p : stroke) cairo_line_to(cr, p.x, p.y);
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A numeral or capital as a track to trace in its cell of the frame, with where each stroke
// starts and which way it goes; its start dots are numbered from `first`. Gives the number
// of its strokes.
int draw_glyph(cairo_t* cr, const Box& cell, const Glyph& glyph, int first, rt::Colour edge,
               Studio& studio) {
    std::vector<Stroke> strokes = strokes_of(glyph.strokes);
    // Into the frame's units: the glyph centred in its cell, as high as the guide's height
    // allows.
    const double h = std::min(cell.height * glyph_height,
                              cell.width * 0.9 * 100 / (glyph.width + 100 * edge_width));
    const double scale = h / 100;
    const double left = cell.x + (cell.width - glyph.width * scale) / 2;
    const double top = cell.y + (cell.height - h) / 2;
    for (Stroke& s : strokes) {
        for (Point& p : s) p = {left + p.x * scale, top + p.y * scale};
    }
    for (const Stroke& s : strokes) trace_line(cr, s, h * edge_width, edge);
    for (const Stroke& s : strokes) trace_line(cr, s, h * track_width, track);
    // The start dots, numbered in writing order, each at its stroke's start. A stroke that
    // starts where an earlier one did has its dot beside the earlier dot, on the side its
    // stroke heads to (the other side where its stroke runs that way, so that the dot never
    // sits on its own stroke); a dot that would lie on an arrow moves along its own stroke
    // until it stands clear. Each stroke's arrow points the way a little past its start.
    const double r = h * dot_radius;
    const double size = h * arrow_size;
    std::vector<Point> dots;
    std::vector<Along> arrows;
    const auto clear_of_dots = [&](const Point& at) {
        return std::none_of(dots.begin(), dots.end(), [&](const Point& o) {
            return std::hypot(o.x - at.x, o.y - at.y) < r * 2.4;
        });
    };
    const auto clear_of_arrows = [&](const Point& at, double room) {
        return std::none_of(arrows.begin(), arrows.end(), [&](const Along& o) {
            return std::hypot(o.at.x - at.x, o.at.y - at.y) < room;
        });
    };
    const auto in_cell = [&](const Point& at) {
        return at.x >= cell.x + r && at.y >= cell.y + r && at.x <= cell.x + cell.width - r &&
               at.y <= cell.y + cell.height - r;
    };
    for (const Stroke& s : strokes) {
        const Point start = s.front();
        const auto shared = std::find_if(dots.begin(), dots.end(), [&](const Point& o) {
            return std::hypot(o.x - start.x, o.y - start.y) < r;
        });
        std::optional<Point> at;
        if (shared != dots.end()) {
            const Point heading = along_stroke(s, r).direction;
            const double toward = heading.x >= 0 ? 1 : -1;
            const double side = std::abs(heading.x) > std::abs(heading.y) ? -toward : toward;
            for (const double x : {side, -side}) {
                const Point beside{shared->x + x * r * 2.5, shared->y};
                if (in_cell(beside) && clear_of_dots(beside) &&
                    clear_of_arrows(beside, r + size * 1.6)) {
                    at = beside;
                    break;
                }
            }
        }
        double d = 0;
        while (!at && d < h) {
            const Point p = along_stroke(s, d).at;
            if (clear_of_dots(p) && clear_of_arrows(p, r + size * 1.6)) {
                at = p;
            } else {
                d += r * 0.25;
            }
        }
        dots.push_back(at.value_or(start));
        // The arrow past both dots of a shared start, and clear of the other arrows. Its first
        // place lies just that far from its own dot along a straight start: a hair less, as
        // rounding may make it wherever the glyph stands, is as clear.
        double a = d + r + h * arrow_gap;
        const double clear_of_dot = (r + size * 1.6) * (1 - 1e-9);
        while (a < h && !(clear_of_arrows(along_stroke(s, a).at, size * 3.2) &&
                          std::hypot(along_stroke(s, a).at.x - dots.back().x,
                                     along_stroke(s, a).at.y - dots.back().y) >= clear_of_dot)) {
            a += r * 0.25;
        }
        arrows.push_back(along_stroke(s, a));
    }
    for (const Along& a : arrows) {
        const Point d = a.direction, n{-d.y, d.x};
        cairo_new_path(cr);
        cairo_move_to(cr, a.at.x + d.x * size, a.at.y + d.y * size);
        cairo_line_to(cr, a.at.x - d.x * size + n.x * size, a.at.y - d.y * size + n.y * size);
        cairo_line_to(cr, a.at.x - d.x * size * 0.4, a.at.y - d.y * size * 0.4);
        cairo_line_to(cr, a.at.x - d.x * size - n.x * size, a.at.y - d.y * size - n.y * size);
        cairo_close_path(cr);
        set_colour(cr, marker);
        cairo_fill(cr);
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, dots[i].x, dots[i].y, r, 0, 2 * pi);
        set_colour(cr, marker);
        cairo_fill(cr);
        cairo_new_path(cr);
        text_path(cr, studio.bold(), std::to_string(first + static_cast<int>(i)),
                  {dots[i].x - r * 0.62, dots[i].y - r * 0.62, r * 1.24, r * 1.24});
        set_colour(cr, rt::white);
        cairo_fill(cr);
    }
    return static_cast<int>(strokes.size());
}

const Glyph& glyph_of(char c) {
    const auto found =
        std::find_if(glyphs.begin(), glyphs.end(), [c](const Glyph& g) { return g.glyph == c; });
    if (found == glyphs.end()) throw std::logic_error(std::string("no guide for ") + c);
    return *found;
}

// A number or a capital to trace, its glyphs side by side in cells of one width across the
// frame, its start dots numbered in one order across it: the first glyph's strokes from 1,
// the next glyph's on from there.
void draw_guide(const Frame& frame, std::string_view text, rt::Colour edge, Studio& studio) {
    const double cell = frame.width / static_cast<double>(text.size());
    int first = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        first += draw_glyph(frame.cr, {cell * static_cast<double>(i), 0, cell, frame.height},
                            glyph_of(text[i]), first, edge, studio);
    }
}

// What each guide shows: the numbers 0 to 100 and the capitals. The registry keeps views of
// the names, so they live here.
struct Guide {
    std::string name;
    std::string text;
};
const std::vector<Guide>& guides() {
    static const std::vector<Guide> all = [] {
        std::vector<Guide> out;
        for (int n = 0; n <= 100; ++n)
            out.push_back({"dotted_" + std::to_string(n), std::to_string(n)});
        for (char c = 'A'; c <= 'Z'; ++c)
            out.push_back({std::string("dotted_") + c, std::string(1, c)});
        return out;
    }();
    return all;
}

}  // namespace

// "dotted_0" to "dotted_100" and "dotted_A" to "dotted_Z", one colour each (the track's
// edge): the guides of the tracing rooms.
std::vector<Drawing> number_drawings() {
    std::vector<Drawing> all;
    for (const Guide& guide : guides()) {
        all.push_back(
            {guide.name, 1, [&guide](const Frame& frame, const Colours& colours, Studio& studio) {
                 draw_guide(frame, guide.text, colours[0], studio);
             }});
    }
    return from_here(std::move(all));
}

}  // namespace cook
