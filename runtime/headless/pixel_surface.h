#pragma once

#include <cstdint>
#include <vector>

#include "runtime/colour.h"
#include "runtime/platform.h"

namespace rt {

// An off-screen surface of the headless platform, kept as pixels (0xAARRGGBB, straight
// alpha) so that a test can read what was drawn into it. Rectangles and circles cover the
// pixels whose centres lie inside them; normal blending lays the colour over what is there,
// subtract takes it away channel by channel, alpha included (c × (1 - s)), as the SDL
// platform's surfaces do. The shapes are only noted as they come and laid into the pixels
// when a pixel is first read after them, so that tests that never read cost next to nothing.
class PixelSurface {
public:
    PixelSurface(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // 0 outside the surface.
    std::uint32_t at(int x, int y) const;

    void clear();  // to transparent
    void fill_rect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                   BlendMode mode);
    void fill_circle(double x, double y, double radius, Colour colour, double alpha,
                     BlendMode mode);

private:
    struct Shape {
        bool circle;
        double a;  // a rectangle's corners (a, b) and (c, d); a circle's centre and radius c
        double b;
        double c;
        double d;
        Colour colour;
        double alpha;
        BlendMode mode;
    };

    static constexpr std::size_t max_pending = 1 << 16;

    void note(const Shape& shape);
    void paint_pending() const;
    void paint_rect(const Shape& s) const;
    void paint_circle(const Shape& s) const;
    // The pixels from `left` up to `right` of row y (a row of the surface), clipped to it.
    void fill_span(int y, int left, int right, const Shape& s) const;

    int width_;
    int height_;
    mutable std::vector<std::uint32_t> pixels_;  // empty while all are transparent
    mutable std::vector<Shape> pending_;
};

}  // namespace rt
