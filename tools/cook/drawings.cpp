#include "tools/cook/drawings.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;

// Proportions of the frame's smaller side.
constexpr double shape_margin = 0.10;
constexpr double outline_width = 0.035;
constexpr double outline_darkening = 0.28;
constexpr Shadow shape_shadow{0.03, 0.02, 0.25};
constexpr double card_margin = 0.06;
constexpr double card_radius = 0.10;
constexpr Shadow card_shadow{0.045, 0.02, 0.30};

Shadow scaled(const Shadow& shadow, double size) {
    return {shadow.blur * size, shadow.drop * size, shadow.alpha};
}

// Each shape's outline, fitted to a square box.
void circle_path(cairo_t* cr, const Box& box) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.centre_x(), box.centre_y(), box.width / 2, 0, 2 * pi);
}

void square_path(cairo_t* cr, const Box& box) {
    rounded_rectangle_path(cr, box, box.width * 0.08);
}

void triangle_path(cairo_t* cr, const Box& box) {
    const double height = box.width * std::sqrt(3.0) / 2;
    const double top = box.centre_y() - height / 2;
    cairo_move_to(cr, box.centre_x(), top);
    cairo_line_to(cr, box.x + box.width, top + height);
    cairo_line_to(cr, box.x, top + height);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, const Box& box) {
    const double outer = box.width / 2;
    // A plump star: the inner corners sit at half the radius (a classic star has 0.38).
    const double inner = outer * 0.5;
    // The lowest points lie at cos 36° of the radius, so the star drops to stand centred.
    const double cy = box.centre_y() + outer * (1 - std::cos(pi / 5)) / 2;
    for (int i = 0; i < 10; ++i) {
        const double angle = -pi / 2 + i * pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = box.centre_x() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heart_path(cairo_t* cr, const Box& box) {
    // Drawn on a unit square from the tip at the bottom round both lobes; the heart is
    // 0.9 high, so it is lowered by 0.05 to sit centred.
    const auto x = [&](double u) { return box.x + u * box.width; };
    const auto y = [&](double v) { return box.y + (v + 0.05) * box.height; };
    cairo_move_to(cr, x(0.5), y(0.9));
    cairo_curve_to(cr, x(0.2), y(0.68), x(0.0), y(0.5), x(0.0), y(0.28));
    cairo_curve_to(cr, x(0.0), y(0.1), x(0.14), y(0.0), x(0.29), y(0.0));
    cairo_curve_to(cr, x(0.39), y(0.0), x(0.47), y(0.06), x(0.5), y(0.15));
    cairo_curve_to(cr, x(0.53), y(0.06), x(0.61), y(0.0), x(0.71), y(0.0));
    cairo_curve_to(cr, x(0.86), y(0.0), x(1.0), y(0.1), x(1.0), y(0.28));
    cairo_curve_to(cr, x(1.0), y(0.5), x(0.8), y(0.68), x(0.5), y(0.9));
    cairo_close_path(cr);
}

struct Shape {
    std::string_view name;
    void (*path)(cairo_t*, const Box&);
};

constexpr std::array shapes{
    Shape{"circle", circle_path}, Shape{"square", square_path}, Shape{"triangle", triangle_path},
    Shape{"star", star_path},     Shape{"heart", heart_path},
};

// A shape: filled in its colour with a darker outline, over a soft shadow.
void draw_shape(const Frame& frame, const Shape& shape, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    cairo_new_path(cr);
    shape.path(cr, frame.box().square().inset(size * shape_margin));
    paint_shadow(frame, scaled(shape_shadow, size));
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    set_colour(cr, darker(colour, outline_darkening));
    cairo_set_line_width(cr, size * outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A large rounded card over a soft shadow, filling the frame but for room for the shadow.
void draw_card(const Frame& frame, rt::Colour colour) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    cairo_new_path(cr);
    rounded_rectangle_path(cr, frame.box().inset(size * card_margin), size * card_radius);
    paint_shadow(frame, scaled(card_shadow, size));
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    // A faint edge keeps a white card apart from a pale background.
    set_colour(cr, darker(colour, 0.12));
    cairo_set_line_width(cr, size * 0.008);
    cairo_stroke(cr);
}

// The symbols on the round buttons, white, on a square box around the button's centre.
void cross_symbol(cairo_t* cr, const Box& box) {
    cairo_set_line_width(cr, box.width * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, box.x, box.y);
    cairo_line_to(cr, box.x + box.width, box.y + box.height);
    cairo_move_to(cr, box.x + box.width, box.y);
    cairo_line_to(cr, box.x, box.y + box.height);
    cairo_stroke(cr);
}

// An arrow head pointing right, its corners rounded, nudged right so that its weight sits
// in the middle of the button.
void arrow_symbol(cairo_t* cr, const Box& box) {
    const double nudge = box.width * 0.12;
    cairo_move_to(cr, box.x + nudge, box.y);
    cairo_line_to(cr, box.x + box.width + nudge, box.centre_y());
    cairo_line_to(cr, box.x + nudge, box.y + box.height);
    cairo_close_path(cr);
    cairo_set_line_width(cr, box.width * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

struct Button {
    std::string_view name;
    rt::Colour colour;
    void (*symbol)(cairo_t*, const Box&);
    bool mirrored;
};

constexpr std::array buttons{
    Button{"button_close", rt::rgb(0xE53935), cross_symbol, false},
    Button{"button_next", rt::rgb(0x43A047), arrow_symbol, false},
    Button{"button_previous", rt::rgb(0x43A047), arrow_symbol, true},
};

// A round button in its colour with a white ring and a white symbol, over a soft shadow.
void draw_button(const Frame& frame, const Button& button) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    const Box disc = frame.box().square().inset(size * 0.08);
    cairo_new_path(cr);
    circle_path(cr, disc);
    paint_shadow(frame, scaled(shape_shadow, size));
    set_colour(cr, button.colour);
    cairo_fill_preserve(cr);
    set_colour(cr, rt::white);
    cairo_set_line_width(cr, size * 0.04);
    cairo_stroke(cr);
    cairo_save(cr);
    if (button.mirrored) {
        cairo_translate(cr, disc.centre_x(), 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -disc.centre_x(), 0);
    }
    button.symbol(cr, disc.inset(disc.width * 0.32));
    cairo_restore(cr);
}

}  // namespace

std::vector<Drawing> shell_drawings() {
    std::vector<Drawing> all;
    for (const Shape& shape : shapes) {
        all.push_back(
            {shape.name, 1, [&shape](const Frame& frame, const Colours& colours, Studio&) {
                 draw_shape(frame, shape, colours[0]);
             }});
    }
    for (const Button& button : buttons) {
        all.push_back({button.name, 0, [&button](const Frame& frame, const Colours&, Studio&) {
                           draw_button(frame, button);
                       }});
    }
    all.push_back({"card", 1, [](const Frame& frame, const Colours& colours, Studio&) {
                       draw_card(frame, colours[0]);
                   }});
    all.push_back({"title", 0, [](const Frame& frame, const Colours&, Studio& studio) {
                       draw_title(frame, studio);
                   }});
    return all;
}

std::vector<Drawing> all_drawings() {
    std::vector<Drawing> all;
    for (auto* part : {shell_drawings, card_drawings, number_drawings}) {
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
