/*
 * Turns a picture's placement, a colour or a circle into the plain structures that SDL's renderer
 * takes. The functions share no state and draw nothing, so each result depends on the arguments
 * alone. The circle builder relies on the clamping function to bound its edge count.
 */
#include "runtime/sdl/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

PicturePlacement place_picture(const Picture& picture, double x, double y, double xscale,
                               double yscale, double angle) {
    PicturePlacement p;
    p.source = {0, 0, texture_width(picture), texture_height(picture)};
    const double w = std::abs(xscale) * picture.width;
    const double h = std::abs(yscale) * picture.height;
    // Mirrored, the origin lies as far from the other edge.
    const double cx =
        std::abs(xscale) * (xscale < 0 ? picture.width - picture.xorig : picture.xorig);
    const double cy =
        std::abs(yscale) * (yscale < 0 ? picture.height - picture.yorig : picture.yorig);
    // A picture 100 wide with xorig 30, drawn at x 500 with xscale -2, gets w 200 and cx 2 * (100
    // - 30) = 140. The target then spans 360 to 560, and the centre, which is relative to the
    // target, still falls on 500.
    p.target = {static_cast<float>(x - cx), static_cast<float>(y - cy), static_cast<float>(w),
                static_cast<float>(h)};
    p.centre = {static_cast<float>(cx), static_cast<float>(cy)};
    p.angle = -angle;  // ours turn counter-clockwise, SDL's clockwise
    p.flip = static_cast<SDL_RendererFlip>((xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                           (yscale < 0 ? SDL_FLIP_VERTICAL : 0));
    return p;
}

SDL_Color sdl_colour(Colour colour, double alpha) {
    // Clamping comes before the cast so that the result fits a Uint8; 0.5 gives 127.5, which
    // rounds to 128.
    const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return {colour.r, colour.g, colour.b, a};
}

int clamped_int(double value, int lowest, int highest) {
    // The negated test also catches NaN, for which each comparison is false; written as value <
    // lowest, it would let NaN reach the cast, which is undefined.
    if (!(value >= lowest)) {
        return lowest;
    }
    return value > highest ? highest : static_cast<int>(value);
}

// The vertices form a fan around the centre at index 0. Radius 100 has a rim of about 628, so 158
// edges; radius 5 would give 8 and is raised to 12.
Triangles circle_triangles(double x, double y, double radius, SDL_Color colour) {
    // About one edge every 4 units of rim, so a large circle stays round.
    const int edges = clamped_int(std::ceil(2 * std::numbers::pi * radius / 4), 12, 256);
    Triangles t;
    t.vertices.reserve(static_cast<std::size_t>(edges) + 1);
    t.vertices.push_back({{static_cast<float>(x), static_cast<float>(y)}, colour, {0, 0}});
    for (int i = 0; i < edges; ++i) {
        const double a = 2 * std::numbers::pi * i / edges;
        t.vertices.push_back({{static_cast<float>(x + radius * std::cos(a)),
                               static_cast<float>(y + radius * std::sin(a))},
                              colour,
                              {0, 0}});
        // The modulo closes the fan: with 12 edges the last triangle is 0, 12, 1, where a plain 2
        // + i would name vertex 13, past the end.
        t.indices.insert(t.indices.end(), {0, 1 + i, 1 + (i + 1) % edges});
    }
    return t;
}

}  // namespace rt
