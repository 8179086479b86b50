/*
 * Turns rectangles and circles into pixels in two stages. The fill methods queue shapes through
 * note, and paint_pending lays them down in order of arrival, once a pixel is read or the queue is
 * full. Shapes are cut into rows for fill_span, which mixes through blended unless the paint is
 * opaque. Queue and pixels are mutable because reading a pixel, though const, may have to paint
 * first.
 */
#include "runtime/headless/pixel_surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {

namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

std::uint32_t byte_of(double value) {
    // Clamping keeps the result within eight bits, so a shifted channel cannot spill into its
    // neighbour.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The pixel rows or columns whose centres lie in [from, to), as [first, end).
std::pair<int, int> covered(double from, double to) {
    const double limit = 1 << 30;  // far beyond any surface, and inside an int
    // Pixel n has its centre at n + 0.5, so the first one covered is ceil(from - 0.5). From 1.5 to
    // 4.5 gives pixels 1, 2 and 3: centre 1.5 is in, 4.5 is out. Shapes that share an edge thus do
    // not both paint the pixels along it.
    return {static_cast<int>(std::clamp(std::ceil(from - 0.5), -limit, limit)),
            static_cast<int>(std::clamp(std::ceil(to - 0.5), -limit, limit))};
}

// The pixel with the colour laid over it (normal) or taken away from it (subtract).
std::uint32_t blended(std::uint32_t pixel, Colour colour, double alpha, BlendMode mode) {
    const double sa = std::clamp(alpha, 0.0, 1.0);
    const std::array<double, 3> source{static_cast<double>(colour.r), static_cast<double>(colour.g),
                                       static_cast<double>(colour.b)};
    std::uint32_t out = 0;
    if (mode == BlendMode::subtract) {
        // What the shape leaves of each channel: c × (1 - s), s being the shape drawn over
        // a clear pixel (its colour times its alpha, and its alpha).
        out = byte_of(channel(pixel, 24) * (1 - sa)) << 24;
        for (int k = 0; k < 3; ++k) {
            const int shift = 16 - 8 * k;
            // A channel of 200 under a source of 255 at alpha 0.5 becomes 200 × 0.5 = 100.
            out |= byte_of(channel(pixel, shift) * (1 - source[k] * sa / 255)) << shift;
        }
    } else {
        const double da = channel(pixel, 24) / 255.0;
        const double oa = sa + da * (1 - sa);
        out = byte_of(oa * 255) << 24;
        for (int k = 0; k < 3; ++k) {
            const int shift = 16 - 8 * k;
            // Straight alpha needs the weighted sum divided by the resulting alpha. A red of 200
            // at alpha 0.5 over a clear pixel gives 200 × 0.5 / 0.5 = 200, undarkened, with an
            // alpha byte of 128. When both are fully clear the division is avoided.
            const double mixed =
                oa > 0 ? (source[k] * sa + channel(pixel, shift) * da * (1 - sa)) / oa : 0;
            out |= byte_of(mixed) << shift;
        }
    }
    return out;
}

}  // namespace

std::uint32_t PixelSurface::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    paint_pending();
    return pixels_.empty() ? 0 : pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void PixelSurface::clear() {
    // Queued shapes came before the clear, so they must go too, or the next read would paint them.
    pending_.clear();
    pixels_.clear();
}

void PixelSurface::fill_rect(double x1, double y1, double x2, double y2, Colour colour,
                             double alpha, BlendMode mode) {
    note({false, x1, y1, x2, y2, colour, alpha, mode});
}

void PixelSurface::fill_circle(double x, double y, double radius, Colour colour, double alpha,
                               BlendMode mode) {
    note({true, x, y, radius, 0, colour, alpha, mode});
}

void PixelSurface::note(const Shape& shape) {
    // Painting before the push keeps the order: the 65536 waiting shapes go down first, then the
    // new one starts a fresh queue.
    if (pending_.size() >= max_pending) {
        paint_pending();  // a long session keeps its memory bounded
    }
    pending_.push_back(shape);
}

void PixelSurface::paint_pending() const {
    if (pending_.empty()) {
        return;
    }
    if (pixels_.empty()) {
        // The pixel memory is made, all transparent, only when something has to be painted.
        pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    }
    for (const Shape& s : pending_) {
        s.circle ? paint_circle(s) : paint_rect(s);
    }
    pending_.clear();
}

void PixelSurface::fill_span(int y, int left, int right, const Shape& s) const {
    // Only the columns are clipped; y must already be a row of the surface, as both callers
    // ensure.
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left >= right) {
        return;
    }
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    // Subtracting depends on the pixel beneath even at full alpha, so it cannot take this
    // shortcut.
    if (s.mode == BlendMode::normal && s.alpha >= 1) {
        // Opaque paint replaces what is there: the common case, kept cheap.
        const std::uint32_t packed = 0xff000000u | std::uint32_t{s.colour.r} << 16 |
                                     std::uint32_t{s.colour.g} << 8 | s.colour.b;
        std::fill(row + left, row + right, packed);
        return;
    }
    for (int x = left; x < right; ++x) {
        row[x] = blended(row[x], s.colour, s.alpha, s.mode);
    }
}

void PixelSurface::paint_rect(const Shape& s) const {
    // Sorting the corners first lets a rectangle be given from any corner.
    const auto [left, right] = covered(std::min(s.a, s.c), std::max(s.a, s.c));
    const auto [top, bottom] = covered(std::min(s.b, s.d), std::max(s.b, s.d));
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        fill_span(y, left, right, s);
    }
}

void PixelSurface::paint_circle(const Shape& s) const {
    const double r = s.c;
    // covered leaves out its upper end, so the end is nudged to the next double to count a centre
    // lying exactly on the rim.
    const auto [top, bottom] = covered(s.b - r, std::nextafter(s.b + r, s.b + r + 1));
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        const double dy = y + 0.5 - s.b;
        // Half the chord at this row's centre: radius 5 and a row 3 away give 4. The max guards
        // the root against a slightly negative value on a rim row.
        const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
        const auto [left, right] = covered(s.a - half, std::nextafter(s.a + half, s.a + half + 1));
        fill_span(y, left, right, s);
    }
}

}  // namespace rt
