#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "cards/drawings/card_drawings.h"
#include "tools/cook/emoji.h"
#include "tools/cook/thing_kit.h"

namespace cook {

namespace {

// The things of the number and word rooms that the emoji artwork lacks, drawn on the frame's
// centred square in a few softly shaded colours, in the emoji's manner.
constexpr double pi = std::numbers::pi;

// A tyre round a silver rim with six spokes.
void draw_wheel(cairo_t* cr, const Box& b) {
    const double cx = b.centre_x(), cy = b.centre_y(), r = b.width / 2;
    ellipse_path(cr, cx, cy, r * 0.95, r * 0.95);
    shaded(cr, rt::rgb(0x37474F));
    ellipse_path(cr, cx, cy, r * 0.62, r * 0.62);
    shaded(cr, rt::rgb(0xB0BEC5));
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        stroke_through(cr, {{cx, cy}, {cx + r * 0.58 * std::cos(a), cy + r * 0.58 * std::sin(a)}},
                       rt::rgb(0x78909C), b.width * 0.05);
    }
    ellipse_path(cr, cx, cy, r * 0.16, r * 0.16);
    shaded(cr, rt::rgb(0x90A4AE));
}

// An oval running track round a green field, its lane line dashed, a chequered start.
void draw_race_track(cairo_t* cr, const Box& b) {
    const double cx = b.centre_x(), cy = b.centre_y(), w = b.width;
    ellipse_path(cr, cx, cy, w * 0.48, w * 0.32);
    shaded(cr, rt::rgb(0xE57373));
    ellipse_path(cr, cx, cy, w * 0.34, w * 0.18);
    shaded(cr, rt::rgb(0x66BB6A));
    ellipse_path(cr, cx, cy, w * 0.41, w * 0.25);
    const double dashes[] = {w * 0.04, w * 0.035};
    cairo_set_dash(cr, dashes, 2, 0);
    set_colour(cr, rt::rgb(0xFFFFFF));
    cairo_set_line_width(cr, w * 0.015);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double cell = w * 0.035;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            cairo_rectangle(cr, cx - cell + col * cell, cy + w * 0.18 + row * cell, cell, cell);
            set_colour(cr, (row + col) % 2 == 0 ? rt::rgb(0x212121) : rt::rgb(0xFFFFFF));
            cairo_fill(cr);
        }
    }
}

// A square wall clock: a coloured frame, a white face, twelve marks and two hands.
void draw_square_clock(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x(), cy = b.centre_y();
    rounded_rectangle_path(cr, b.inset(w * 0.06), w * 0.1);
    shaded(cr, rt::rgb(0x1E88E5));
    rounded_rectangle_path(cr, b.inset(w * 0.16), w * 0.05);
    shaded(cr, rt::rgb(0xFFFFFF));
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6;
        const double inner = i % 3 == 0 ? 0.24 : 0.28;
        stroke_through(cr,
                       {{cx + w * inner * std::cos(a), cy + w * inner * std::sin(a)},
                        {cx + w * 0.31 * std::cos(a), cy + w * 0.31 * std::sin(a)}},
                       rt::rgb(0x37474F), w * 0.02);
    }
    stroke_through(cr, {{cx, cy}, {cx, cy - w * 0.2}}, rt::rgb(0x37474F), w * 0.035);
    stroke_through(cr, {{cx, cy}, {cx + w * 0.14, cy + w * 0.06}}, rt::rgb(0xE53935), w * 0.035);
}

// A yellow diamond road sign on its post.
void draw_diamond_sign(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x();
    cairo_rectangle(cr, cx - w * 0.03, b.y + w * 0.5, w * 0.06, w * 0.48);
    shaded(cr, rt::rgb(0x90A4AE));
    const double cy = b.y + w * 0.38, r = w * 0.36;
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r, cy);
    cairo_close_path(cr);
    shaded(cr, rt::rgb(0xFDD835));
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.8, cy);
    cairo_line_to(cr, cx, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 0.8, cy);
    cairo_close_path(cr);
    set_colour(cr, rt::rgb(0x37474F));
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
}

// A clothes hanger: a hook over a wire triangle.
void draw_hanger(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x();
    const rt::Colour wire = rt::rgb(0x6D4C41);
    cairo_new_path(cr);
    cairo_arc(cr, cx, b.y + w * 0.2, w * 0.08, pi, 2.5 * pi);
    cairo_line_to(cr, cx, b.y + w * 0.38);
    cairo_move_to(cr, cx, b.y + w * 0.38);
    cairo_line_to(cr, b.x + w * 0.95, b.y + w * 0.78);
    cairo_line_to(cr, b.x + w * 0.05, b.y + w * 0.78);
    cairo_close_path(cr);
    set_colour(cr, wire);
    cairo_set_line_width(cr, w * 0.045);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A leaf (or a petal, a blade): two curves from its base out to its tip and back.
void leaf_path(cairo_t* cr, double x, double y, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.7, -length * 0.35, length, 0);
    cairo_curve_to(cr, length * 0.7, length * 0.35, length * 0.3, length * 0.35, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A ring of `count` petals (or blades) `length` long, the first pointing up, round a round
// heart.
void petal_ring(cairo_t* cr, double cx, double cy, int count, double length, rt::Colour petal,
                double heart, rt::Colour centre) {
    for (int i = 0; i < count; ++i) {
        leaf_path(cr, cx, cy, length, -pi / 2 + i * 2 * pi / count);
        shaded(cr, petal);
    }
    ellipse_path(cr, cx, cy, heart, heart);
    shaded(cr, centre);
}

// A table fan: three blue blades in a round cage on a stand.
void draw_fan(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x(), cy = b.y + w * 0.36;
    cairo_rectangle(cr, cx - w * 0.04, cy, w * 0.08, w * 0.48);
    shaded(cr, rt::rgb(0x90A4AE));
    ellipse_path(cr, cx, b.y + w * 0.85, w * 0.26, w * 0.08);
    shaded(cr, rt::rgb(0x78909C));
    ellipse_path(cr, cx, cy, w * 0.3, w * 0.3);
    shaded(cr, rt::rgb(0xE3F2FD));
    petal_ring(cr, cx, cy, 3, w * 0.27, rt::rgb(0x42A5F5), w * 0.07, rt::rgb(0x1565C0));
}

// A twig nest holding three pale blue eggs.
void draw_nest(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x(), cy = b.centre_y();
    for (int i = -1; i <= 1; ++i) {
        ellipse_path(cr, cx + i * w * 0.16, cy - w * 0.02 - (i == 0) * w * 0.05, w * 0.1, w * 0.13);
        shaded(cr, rt::rgb(0xB3E5FC));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, b.x + w * 0.06, cy);
    cairo_curve_to(cr, b.x + w * 0.1, cy + w * 0.4, b.x + w * 0.9, cy + w * 0.4, b.x + w * 0.94,
                   cy);
    cairo_close_path(cr);
    shaded(cr, rt::rgb(0x8D6E63));
    for (int i = 0; i < 5; ++i) {
        const double y = cy + w * (0.04 + i * 0.05);
        const double half = w * (0.42 - i * i * 0.018);
        stroke_through(cr, {{cx - half, y}, {cx + half, y + w * 0.03 * (i % 2 == 0 ? 1 : -1)}},
                       rt::rgb(0x5D4037), w * 0.018);
    }
}

// A xylophone: bars in rainbow colours, longest on the left, on two rails, with a mallet.
void draw_xylophone(cairo_t* cr, const Box& b) {
    const double w = b.width;
    constexpr std::array<std::uint32_t, 6> bars{0xE53935, 0xFB8C00, 0xFDD835,
                                                0x43A047, 0x1E88E5, 0x8E24AA};
    stroke_through(cr, {{b.x + w * 0.1, b.y + w * 0.35}, {b.x + w * 0.9, b.y + w * 0.42}},
                   rt::rgb(0x6D4C41), w * 0.03);
    stroke_through(cr, {{b.x + w * 0.1, b.y + w * 0.75}, {b.x + w * 0.9, b.y + w * 0.62}},
                   rt::rgb(0x6D4C41), w * 0.03);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double x = b.x + w * (0.12 + 0.13 * static_cast<double>(i));
        const double shrink = w * 0.03 * static_cast<double>(i);
        rounded_rectangle_path(cr, {x, b.y + w * 0.26 + shrink, w * 0.1, w * 0.56 - 2 * shrink},
                               w * 0.02);
        shaded(cr, rt::rgb(bars[i]));
    }
    stroke_through(cr, {{b.x + w * 0.55, b.y + w * 0.2}, {b.x + w * 0.85, b.y + w * 0.05}},
                   rt::rgb(0xA1887F), w * 0.025);
    ellipse_path(cr, b.x + w * 0.53, b.y + w * 0.21, w * 0.05, w * 0.05);
    shaded(cr, rt::rgb(0xEF5350));
}

// A large green jackfruit covered in little bumps.
void draw_jackfruit(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x(), cy = b.centre_y() + w * 0.04;
    stroke_through(cr, {{cx, cy - w * 0.4}, {cx + w * 0.02, cy - w * 0.48}}, rt::rgb(0x6D4C41),
                   w * 0.045);
    ellipse_path(cr, cx, cy, w * 0.3, w * 0.42);
    shaded(cr, rt::rgb(0x9CCC65));
    // Its skin of little pointed bumps, each lit above and shadowed below.
    for (int row = -8; row <= 8; ++row) {
        for (int col = -6; col <= 6; ++col) {
            const double x = cx + (col + (row % 2 == 0 ? 0 : 0.5)) * w * 0.045;
            const double y = cy + row * w * 0.048;
            if (std::pow((x - cx) / (w * 0.28), 2) + std::pow((y - cy) / (w * 0.4), 2) > 1) {
                continue;
            }
            ellipse_path(cr, x, y + w * 0.006, w * 0.016, w * 0.014);
            set_colour(cr, rt::rgb(0x558B2F), 0.7);
            cairo_fill(cr);
            ellipse_path(cr, x, y - w * 0.004, w * 0.01, w * 0.009);
            set_colour(cr, rt::rgb(0xC5E1A5), 0.9);
            cairo_fill(cr);
        }
    }
}

// An ugli fruit: a big, lumpy, green-yellow citrus, its peel dimpled, with a short stalk
// and a leaf.
void draw_ugli_fruit(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x(), cy = b.centre_y() + w * 0.04;
    cairo_new_path(cr);
    for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * pi / 48;
        const double r = w * (0.38 + 0.025 * std::sin(5 * a) + 0.015 * std::sin(9 * a));
        const double x = cx + r * std::cos(a), y = cy + r * 0.9 * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    shaded(cr, rt::rgb(0xC0CA33));
    for (int k = 0; k < 30; ++k) {
        const double a = k * 2.4, r = w * 0.3 * std::sqrt((k + 0.5) / 30.0);
        ellipse_path(cr, cx + r * std::cos(a), cy + r * 0.9 * std::sin(a), w * 0.008, w * 0.008);
        set_colour(cr, rt::rgb(0x9E9D24), 0.6);
        cairo_fill(cr);
    }
    ellipse_path(cr, cx - w * 0.14, cy - w * 0.16, w * 0.09, w * 0.05);
    set_colour(cr, rt::white, 0.35);
    cairo_fill(cr);
    stroke_through(cr, {{cx, cy - w * 0.32}, {cx + w * 0.02, cy - w * 0.4}}, rt::rgb(0x6D4C41),
                   w * 0.03);
    leaf_path(cr, cx + w * 0.02, cy - w * 0.38, w * 0.2, -pi / 4);
    shaded(cr, rt::rgb(0x558B2F));
}

// Vanilla: two dark pods beside a pale yellow vanilla flower.
void draw_vanilla(cairo_t* cr, const Box& b) {
    const double w = b.width;
    for (int i = 0; i < 2; ++i) {
        const double dx = w * 0.1 * i;
        stroke_through(
            cr, {{b.x + w * 0.14 + dx, b.y + w * 0.86}, {b.x + w * 0.56 + dx, b.y + w * 0.12}},
            rt::rgb(0x3E2723), w * 0.08);
        stroke_through(
            cr, {{b.x + w * 0.14 + dx, b.y + w * 0.86}, {b.x + w * 0.56 + dx, b.y + w * 0.12}},
            rt::rgb(0x5D4037), w * 0.05);
    }
    const double fx = b.x + w * 0.68, fy = b.y + w * 0.62;
    petal_ring(cr, fx, fy, 5, w * 0.2, rt::rgb(0xFFF59D), w * 0.04, rt::rgb(0xFFB300));
}

// Ximenia: a bunch of small orange-red plums under two leaves.
void draw_ximenia(cairo_t* cr, const Box& b) {
    const double w = b.width, cx = b.centre_x();
    leaf_path(cr, cx, b.y + w * 0.3, w * 0.34, -pi * 0.85);
    shaded(cr, rt::rgb(0x66BB6A));
    leaf_path(cr, cx, b.y + w * 0.3, w * 0.34, -pi * 0.15);
    shaded(cr, rt::rgb(0x66BB6A));
    constexpr std::array<std::array<double, 2>, 5> plums{
        {{-0.16, 0.5}, {0.14, 0.48}, {0.0, 0.62}, {-0.2, 0.74}, {0.18, 0.74}}};
    for (const auto& [dx, dy] : plums) {
        stroke_through(cr, {{cx, b.y + w * 0.3}, {cx + dx * w, b.y + dy * w}}, rt::rgb(0x6D4C41),
                       w * 0.015);
    }
    for (const auto& [dx, dy] : plums) {
        ellipse_path(cr, cx + dx * w, b.y + dy * w, w * 0.12, w * 0.12);
        shaded(cr, rt::rgb(0xFF7043));
    }
}

// A sandwich cut corner to corner, standing on its cut side: a triangle of bread in its
// crust, and along the cut the layers of bread, lettuce, tomato, cheese and bread. Its point
// keeps clear of the top of the card, as the emoji artwork's things do.
void draw_sandwich(cairo_t* cr, const Box& square) {
    const Box b = square.inset(square.width * 0.08);
    const double w = b.width;
    // The whole sandwich is one triangle; its layers are the bands of it between two heights.
    const double apex_x = 0.5, apex_y = 0.06, base_y = 0.94, half_base = 0.47;
    const auto half_at = [&](double y) { return half_base * (y - apex_y) / (base_y - apex_y); };
    const auto band = [&](double top, double bottom, rt::Colour colour, double wave) {
        cairo_new_path(cr);
        const int steps = 20;
        for (int k = 0; k <= steps; ++k) {
            const double x = apex_x - half_at(top) + 2 * half_at(top) * k / steps;
            const double y = top + (k % 2 == 0 ? 0 : wave);
            k == 0 ? cairo_move_to(cr, b.x + w * x, b.y + w * y)
                   : cairo_line_to(cr, b.x + w * x, b.y + w * y);
        }
        cairo_line_to(cr, b.x + w * (apex_x + half_at(bottom)), b.y + w * bottom);
        cairo_line_to(cr, b.x + w * (apex_x - half_at(bottom)), b.y + w * bottom);
        cairo_close_path(cr);
        shaded(cr, colour);
    };
    const rt::Colour crust = rt::rgb(0xD98C3A);
    const rt::Colour bread = rt::rgb(0xFFF1D0);
    band(apex_y, base_y, crust, 0);
    band(0.86, 0.93, bread, 0);
    band(0.81, 0.86, rt::rgb(0xFDD835), 0);
    band(0.76, 0.81, rt::rgb(0xE53935), 0);
    band(0.7, 0.76, rt::rgb(0x7CB342), 0.025);
    // The front slice's soft middle inside its crust.
    cairo_new_path(cr);
    cairo_move_to(cr, b.x + w * apex_x, b.y + w * 0.2);
    cairo_line_to(cr, b.x + w * (apex_x + half_at(0.66) - 0.08), b.y + w * 0.66);
    cairo_line_to(cr, b.x + w * (apex_x - half_at(0.66) + 0.08), b.y + w * 0.66);
    cairo_close_path(cr);
    shaded(cr, bread);
}

// The emoji artwork's warning sign, its point as far below the top of the card as the
// sandwich's: the whole sign a little smaller and lower than an emoji is drawn.
void draw_warning_sign(const Frame& frame, const Colours&, Studio& studio) {
    const Box square = frame.box().square();
    const Box b = square.inset(square.width * 0.08);
    draw_svg(frame.cr, studio.emoji().document("26a0"),
             {b.x, b.y + b.width * 0.06, b.width, b.width * 0.88});
}

// The things take no colours and fill the frame's centred square.
template <void (*draw)(cairo_t*, const Box&)>
void on_square(const Frame& frame, const Colours&) {
    draw(frame.cr, frame.box().square());
}

constexpr std::array things{
    Thing{"thing_wheel", 0, on_square<draw_wheel>},
    Thing{"thing_race_track", 0, on_square<draw_race_track>},
    Thing{"thing_square_clock", 0, on_square<draw_square_clock>},
    Thing{"thing_diamond_sign", 0, on_square<draw_diamond_sign>},
    Thing{"thing_hanger", 0, on_square<draw_hanger>},
    Thing{"thing_sandwich", 0, on_square<draw_sandwich>},
    Thing{"thing_fan", 0, on_square<draw_fan>},
    Thing{"thing_nest", 0, on_square<draw_nest>},
    Thing{"thing_xylophone", 0, on_square<draw_xylophone>},
    Thing{"thing_jackfruit", 0, on_square<draw_jackfruit>},
    Thing{"thing_ugli_fruit", 0, on_square<draw_ugli_fruit>},
    Thing{"thing_vanilla", 0, on_square<draw_vanilla>},
    Thing{"thing_ximenia", 0, on_square<draw_ximenia>},
};

}  // namespace

// "thing_...", without colours: the things of the number and word rooms, and the warning sign.
std::vector<Drawing> number_thing_drawings() {
    std::vector<Drawing> all = thing_drawings(things);
    all.push_back({"thing_warning_sign", 0, draw_warning_sign});
    return from_here(std::move(all));
}

}  // namespace cook
