#include "tools/cook/drawings.h"

#include <array>
#include <stdexcept>
#include <string>

#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

constexpr std::array shapes{
    Shape{"circle", circle_path}, Shape{"square", square_path}, Shape{"triangle", triangle_path},
    Shape{"star", star_path},     Shape{"heart", heart_path},
};

// Proportions of the frame's smaller side.
constexpr double card_margin = 0.06;
constexpr double card_radius = 0.10;
constexpr Shadow card_shadow{0.045, 0.02, 0.30};

// A large rounded card over a soft shadow, filling the frame but for room for the shadow.
void draw_card(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    cairo_new_path(cr);
    rounded_rectangle_path(cr, frame.box().inset(size * card_margin), size * card_radius);
    paint_shadow(frame, card_shadow.scaled(size));
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    // A faint edge keeps a white card apart from a pale background.
    set_colour(cr, darker(colour, 0.12));
    cairo_set_line_width(cr, size * 0.008);
    cairo_stroke(cr);
}

}  // namespace

std::vector<Drawing> shell_drawings() {
    std::vector<Drawing> all = shape_drawings(shapes);
    all.push_back({"card", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_card(frame, colours[0]);
                   }});
    all.push_back({"sky", 0, [](const Frame& frame, const Colours&, Studio&) { draw_sky(frame); }});
    all.push_back({"title", 0, [](const Frame& frame, const Colours&, Studio& studio) {
                       draw_title(frame, studio);
                   }});
    return all;
}

std::vector<Drawing> all_drawings() {
    std::vector<Drawing> all;
    for (auto* part :
         {shell_drawings, button_drawings, card_drawings, fruit_drawings, vegetable_drawings,
          animal_drawings, number_drawings, number_thing_drawings}) {
        for (Drawing& drawing : part()) {
            for (const Drawing& earlier : all) {
                if (earlier.name == drawing.name) {
                    throw std::runtime_error("two drawings are named \"" +
                                             std::string(drawing.name) + "\"");
                }
            }
            all.push_back(std::move(drawing));
        }
    }
    return all;
}

void draw_named(const Frame& frame, std::string_view name, const std::vector<rt::Colour>& colours,
                Studio& studio) {
    std::string known;
    for (const Drawing& drawing : all_drawings()) {
        if (drawing.name != name) {
            known += (known.empty() ? "" : ", ") + std::string(drawing.name);
            continue;
        }
        if (static_cast<int>(colours.size()) != drawing.colours) {
            throw std::runtime_error("draw:" + std::string(name) + " takes " +
                                     std::to_string(drawing.colours) + " colour(s), not " +
                                     std::to_string(colours.size()));
        }
        drawing.draw(frame, colours, studio);
        return;
    }
    throw std::runtime_error("no drawing named \"" + std::string(name) + "\" (known: " + known +
                             ")");
}

}  // namespace cook
