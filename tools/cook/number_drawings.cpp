#include <array>
#include <string>

#include "tools/cook/drawings.h"
#include "tools/cook/text.h"

namespace cook {

namespace {

// Proportions of the frame's smaller side.
constexpr double glyph_margin = 0.06;
constexpr double dot_width = 0.035;
constexpr double dot_gap = 0.075;
// The glyph's inside, washed faintly in the outline's colour, shows where to trace.
constexpr double wash_alpha = 0.18;

constexpr std::string_view glyphs = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A digit or capital letter in Andika as a trail of round dots along its outline.
void draw_dotted(const Frame& frame, char glyph, rt::Colour colour, Studio& studio) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    text_path(cr, studio.bold(), std::string(1, glyph), frame.box().inset(size * glyph_margin));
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
    return all;
}

}  // namespace cook
