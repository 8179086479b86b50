#include "tools/cook/text.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cook {

namespace {

constexpr std::string_view family = "Andika";

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

// Text is measured at this size and scaled from there.
constexpr double measuring_size = 1000;

// Selects the face without hinting, so that the outline scales exactly from the measure.
void select_face(cairo_t* cr, const Typeface& typeface, double size) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr, typeface.face());
    cairo_set_font_size(cr, size);
}

// A character the font lacks would come out as an empty box: an error naming the text.
void check_glyphs(cairo_t* cr, const std::string& text) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
        cairo_get_scaled_font(cr), 0, 0, text.c_str(), static_cast<int>(text.size()), &glyphs,
        &count, nullptr, nullptr, nullptr);
    const bool missing =
        status != CAIRO_STATUS_SUCCESS ||
        std::any_of(glyphs, glyphs + count, [](const cairo_glyph_t& g) { return g.index == 0; });
    cairo_glyph_free(glyphs);
    if (missing)
        throw std::runtime_error("text \"" + text + "\" has a character " + std::string(family) +
                                 " lacks");
}

// The ink of the text at the measuring size, about the start of its baseline.
cairo_text_extents_t measure(cairo_t* cr, const Typeface& typeface, const std::string& text) {
    select_face(cr, typeface, measuring_size);
    check_glyphs(cr, text);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents;
}

// The top of the capitals and the bottom of the descenders below the baseline, at the
// measuring size: the band that every line of one size shares.
struct Band {
    double top;
    double bottom;
    double height() const { return bottom - top; }
};
Band band_of(cairo_t* cr, const Typeface& typeface) {
    const double cap_top = measure(cr, typeface, "H").y_bearing;
    const cairo_text_extents_t descender = measure(cr, typeface, "gjpqy");
    return {cap_top, descender.y_bearing + descender.height};
}

// The scale from the measuring size of a line of text in the box (text.h's `text_size`).
double text_scale(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
                  std::string_view widest) {
    const std::string sizing(widest.empty() ? text : widest);
    const cairo_text_extents_t ink = measure(cr, typeface, sizing);
    if (ink.width <= 0) throw std::runtime_error("text \"" + sizing + "\" has no ink");
    // Every line is sized alike, so that the band from the top of the capitals to the
    // bottom of the descenders fills the box's height (or the sizing ink the width).
    const Band band = band_of(cr, typeface);
    return std::min(box.height / band.height(), box.width / ink.width);
}

// The space between two lines of a label, as a part of their band.
constexpr double label_leading = 0.12;

}  // namespace

Typeface::Typeface(Weight weight) {
    const std::string name(family);
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        weight == Weight::bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        name != reinterpret_cast<const char*>(found)) {
        throw std::runtime_error("the " + name +
                                 " font is not installed; install fonts-sil-andika with "
                                 "tools/setup-debian.sh");
    }
    face_ = cairo_ft_font_face_create_for_pattern(match.get());
    if (cairo_font_face_status(face_) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face_);
        throw std::runtime_error("cairo cannot use the " + name + " font");
    }
}

Typeface::~Typeface() {
    cairo_font_face_destroy(face_);
}

double text_size(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
                 std::string_view widest) {
    return measuring_size * text_scale(cr, typeface, text, box, widest);
}

void text_path(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
               std::string_view widest) {
    const std::string line(text);
    const double scale = text_scale(cr, typeface, text, box, widest);
    const cairo_text_extents_t ink = measure(cr, typeface, line);
    if (ink.width <= 0) throw std::runtime_error("text \"" + line + "\" has no ink");
    // A little leeway for the rounding of the measure.
    if (ink.width * scale > box.width * 1.001) {
        throw std::runtime_error("text \"" + line + "\" is wider than \"" + std::string(widest) +
                                 "\", the widest of its set");
    }
    // What the text shows is centred: from the capitals' top (or higher ink) to the
    // baseline (or lower ink), so that a digit sits in the middle of its card.
    const double top = std::min(band_of(cr, typeface).top, ink.y_bearing);
    const double bottom = std::max(0.0, ink.y_bearing + ink.height);
    select_face(cr, typeface, measuring_size * scale);
    const double x = box.centre_x() - scale * (ink.x_bearing + ink.width / 2);
    const double y = box.centre_y() - scale * (top + bottom) / 2;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, line.c_str());
}

void label_path(cairo_t* cr, const Typeface& typeface, std::string_view text, double band,
                const Box& box) {
    const std::string label(text);
    const Band measured = band_of(cr, typeface);
    const double scale = band / measured.height();
    const auto width = [&](const std::string& line) {
        return measure(cr, typeface, line).width * scale;
    };
    std::vector<std::string> lines{label};
    if (width(label) > box.width) {
        // The break at a space that makes the longer of the two lines shortest.
        double best = box.width;
        for (std::size_t at = label.find(' '); at != std::string::npos;
             at = label.find(' ', at + 1)) {
            const std::string first = label.substr(0, at);
            const std::string second = label.substr(at + 1);
            const double longer = std::max(width(first), width(second));
            if (longer <= best) {
                best = longer;
                lines = {first, second};
            }
        }
    }
    const double pitch = band * (1 + label_leading);
    const double height = band + pitch * static_cast<double>(lines.size() - 1);
    if (width(lines[0]) > box.width || (lines.size() > 1 && width(lines[1]) > box.width) ||
        height > box.height) {
        throw std::runtime_error("label \"" + label + "\" does not fit its " +
                                 std::to_string(static_cast<int>(box.width)) + " x " +
                                 std::to_string(static_cast<int>(box.height)) +
                                 " box on one line or two at its size");
    }
    double baseline = box.centre_y() - height / 2 - measured.top * scale;
    for (const std::string& line : lines) {
        const cairo_text_extents_t ink = measure(cr, typeface, line);
        select_face(cr, typeface, measuring_size * scale);
        cairo_move_to(cr, box.centre_x() - scale * (ink.x_bearing + ink.width / 2), baseline);
        cairo_text_path(cr, line.c_str());
        baseline += pitch;
    }
}

void set_text(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
              rt::Colour colour, std::string_view widest) {
    cairo_new_path(cr);
    text_path(cr, typeface, text, box, widest);
    set_colour(cr, colour);
    cairo_fill(cr);
}

}  // namespace cook
