#include <algorithm>
#include <array>
#include <string>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/text.h"

namespace cook {

namespace {

// Proportions of the frame's height, so that digits and letters of one height get dots of
// one size.
constexpr double glyph_margin = 0.06;
constexpr double dot_width = 0.035;
constexpr double dot_gap = 0.075;
// The glyph's inside, washed faintly in the outline's colour, shows where to trace.
constexpr double wash_alpha = 0.18;

constexpr std::string_view glyphs = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The glyph's outline as large as its ink fits the box (the text layer leaves room for the
// font's ascent and descent, which a lone glyph to trace does not need), centred.
void fit_path(cairo_t* cr, Studio& studio, char glyph, const Box& box) {
    text_path(cr, studio.bold(), std::string(1, glyph), box);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    const double scale = std::min(box.width / (x2 - x1), box.height / (y2 - y1));
    cairo_save(cr);
    cairo_translate(cr, box.centre_x(), box.centre_y());
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(x1 + x2) / 2, -(y1 + y2) / 2);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

// A digit or capital letter in Andika as a trail of round dots along its outline.
void draw_dotted(const Frame& frame, char glyph, rt::Colour colour, Studio& studio) {
    cairo_t* cr = frame.cr;
    const double size = frame.height;
    fit_path(cr, studio, glyph, frame.box().inset(size * glyph_margin));
    set_colour(cr, colour, wash_alpha);
    cairo_fill_preserve(cr);
    const double dashes[] = {0, size * dot_gap};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, size * dot_width);
    set_colour(cr, colour);
    cairo_stroke(cr);
}

// The registry keeps views of the names, so they live here.
const std::array<std::string, glyphs.size()>& dotted_names() {
    static const auto names = [] {
        std::array<std::string, glyphs.size()> out;
        for (std::size_t i = 0; i < glyphs.size(); ++i) out[i] = std::string("dotted_") + glyphs[i];
        return out;
    }();
    return names;
}

}  // namespace

// "dotted_0" to "dotted_9" and "dotted_A" to "dotted_Z", one colour each: the outlines of
// the tracing rooms.
std::vector<Drawing> number_drawings() {
    std::vector<Drawing> all;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char glyph = glyphs[i];
        all.push_back({dotted_names()[i], 1,
                       [glyph](const Frame& frame, const Colours& colours, Studio& studio) {
                           draw_dotted(frame, glyph, colours[0], studio);
                       }});
    }
    return from_here(std::move(all));
}

}  // namespace cook
