#include <array>
#include <cmath>
#include <numbers>

#include "shell/drawings/shell_drawings.h"
#include "tools/cook/shape_paths.h"

namespace cook {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Shadow button_shadow{0.03, 0.02, 0.25};
constexpr rt::Colour star_yellow = rt::rgb(0xFFD54F);

// The symbols on the round buttons, in white unless said, each on a square box around the
// button's centre, a third of its width.
void round_strokes(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void cross_symbol(cairo_t* cr, const Box& box, Studio&) {
    cairo_move_to(cr, box.x, box.y);
    cairo_line_to(cr, box.x + box.width, box.y + box.height);
    cairo_move_to(cr, box.x + box.width, box.y);
    cairo_line_to(cr, box.x, box.y + box.height);
    round_strokes(cr, box.width * 0.16);
}

// An arrow head pointing right, its corners rounded, nudged right so that its weight sits
// in the middle of the button.
void arrow_symbol(cairo_t* cr, const Box& box, Studio&) {
    const double nudge = box.width * 0.12;
    cairo_move_to(cr, box.x + nudge, box.y);
    cairo_line_to(cr, box.x + box.width + nudge, box.centre_y());
    cairo_line_to(cr, box.x + nudge, box.y + box.height);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    round_strokes(cr, box.width * 0.14);
}

// An arrow with a shaft pointing left: back to the menu.
void back_symbol(cairo_t* cr, const Box& box, Studio&) {
    const double head = box.width * 0.45;
    cairo_move_to(cr, box.x + box.width, box.centre_y());
    cairo_line_to(cr, box.x + box.width * 0.1, box.centre_y());
    cairo_move_to(cr, box.x + head, box.centre_y() - head);
    cairo_line_to(cr, box.x, box.centre_y());
    cairo_line_to(cr, box.x + head, box.centre_y() + head);
    round_strokes(cr, box.width * 0.17);
}

// A yellow star: rate the app.
void star_symbol(cairo_t* cr, const Box& box, Studio&) {
    star_path(cr, box.inset(-box.width * 0.3));
    set_colour(cr, star_yellow);
    cairo_fill_preserve(cr);
    set_colour(cr, rt::white);
    round_strokes(cr, box.width * 0.08);
}

// Three dots joined by two lines: share.
void share_symbol(cairo_t* cr, const Box& box, Studio&) {
    const double r = box.width * 0.2;
    const std::array<std::array<double, 2>, 3> dots{
        {{box.x + box.width * 0.85, box.y + box.height * 0.05},
         {box.x + box.width * 0.1, box.centre_y()},
         {box.x + box.width * 0.85, box.y + box.height * 0.95}}};
    cairo_move_to(cr, dots[0][0], dots[0][1]);
    cairo_line_to(cr, dots[1][0], dots[1][1]);
    cairo_line_to(cr, dots[2][0], dots[2][1]);
    round_strokes(cr, box.width * 0.12);
    for (const auto& [x, y] : dots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
    }
    cairo_fill(cr);
}

// Four rounded squares: more apps.
void apps_symbol(cairo_t* cr, const Box& box, Studio&) {
    const Box grid = box.inset(-box.width * 0.12);
    const double gap = grid.width * 0.14;
    const double side = (grid.width - gap) / 2;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            rounded_rectangle_path(
                cr, {grid.x + column * (side + gap), grid.y + row * (side + gap), side, side},
                side * 0.25);
        }
    }
    cairo_fill(cr);
}

// "AD" struck through: the edition without ads.
void no_ads_symbol(cairo_t* cr, const Box& box, Studio& studio) {
    const Box wide = box.inset(-box.width * 0.2);
    text_path(cr, studio.bold(), "AD",
              {wide.x, wide.y + wide.height * 0.15, wide.width, wide.height * 0.7});
    cairo_fill(cr);
    cairo_move_to(cr, wide.x, wide.y + wide.height);
    cairo_line_to(cr, wide.x + wide.width, wide.y);
    round_strokes(cr, box.width * 0.12);
}

// A power sign, an open ring with a bar through its gap: close the app.
void power_symbol(cairo_t* cr, const Box& box, Studio&) {
    const double r = box.width * 0.55;
    const double cy = box.centre_y() + box.height * 0.08;
    cairo_arc(cr, box.centre_x(), cy, r, -pi / 2 + 0.6, 1.5 * pi - 0.6);
    cairo_move_to(cr, box.centre_x(), cy - r * 1.15);
    cairo_line_to(cr, box.centre_x(), cy - r * 0.15);
    round_strokes(cr, box.width * 0.14);
}

struct Button {
    std::string_view name;
    rt::Colour colour;
    void (*symbol)(cairo_t*, const Box&, Studio&);
    bool mirrored;
};

constexpr std::array buttons{
    Button{"button_close", rt::rgb(0xE53935), cross_symbol, false},
    Button{"button_next", rt::rgb(0x43A047), arrow_symbol, false},
    Button{"button_previous", rt::rgb(0x43A047), arrow_symbol, true},
    Button{"button_back", rt::rgb(0x1E88E5), back_symbol, false},
    Button{"button_rate", rt::rgb(0x3949AB), star_symbol, false},
    Button{"button_share", rt::rgb(0x00897B), share_symbol, false},
    Button{"button_more_apps", rt::rgb(0x8E24AA), apps_symbol, false},
    Button{"button_no_ads", rt::rgb(0xF4511E), no_ads_symbol, false},
    Button{"button_exit", rt::rgb(0xC62828), power_symbol, false},
};

// A round button in its colour with a white ring and its symbol, over a soft shadow.
void draw_button(const Frame& frame, const Button& button, Studio& studio) {
    cairo_t* cr = frame.cr;
    const double size = frame.size();
    const Box disc = frame.box().square().inset(size * 0.08);
    cairo_new_path(cr);
    circle_path(cr, disc);
    paint_shadow(frame, button_shadow.scaled(size));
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
    button.symbol(cr, disc.inset(disc.width * 0.32), studio);
    cairo_restore(cr);
}

}  // namespace

std::vector<Drawing> button_drawings() {
    std::vector<Drawing> all;
    for (const Button& button : buttons) {
        all.push_back(
            {button.name, 0, [&button](const Frame& frame, const Colours&, Studio& studio) {
                 draw_button(frame, button, studio);
             }});
    }
    return from_here(std::move(all));
}

}  // namespace cook
