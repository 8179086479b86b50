/*
 * Wraps cairo for drawing pictures and saving them as PNG: make_surface gives the pixels,
 * make_context a context over them, and write_png copies a band of columns into a file. The
 * helpers in between work on the context's current path. The two path builders add to it, the fill
 * and stroke helpers use it up, and paint_shadow reads it but leaves it in place, so a shadow is
 * painted before its shape is filled. Colour, line width, caps and joins set by the fill and
 * stroke helpers stay on the context for whatever draws next.
 */
#include "tools/cook/canvas.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace cook {

namespace {

// One pass of a box blur along rows (step 1) or columns (step stride) of an A8 image;
// three passes come close to a Gaussian.
void box_blur(unsigned char* data, int count, int lines, int step, int line_step, int radius) {
    // The results overwrite the pixels in place while the window still needs the old values, so
    // each line is copied first.
    std::vector<int> line(static_cast<std::size_t>(count));
    const int width = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        unsigned char* start = data + static_cast<std::ptrdiff_t>(l) * line_step;
        for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = start[i * step];
        int sum = 0;
        const auto at = [&](int i) {
            return i < 0 || i >= count ? 0 : line[static_cast<std::size_t>(i)];
        };
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < count; ++i) {
            start[i * step] = static_cast<unsigned char>(sum / width);
            // Slides the window one pixel on by adding the one that enters and taking off the one
            // that leaves, so the cost per pixel does not grow with the radius.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

}  // namespace

Box Box::square() const {
    const double side = std::min(width, height);
    return {centre_x() - side / 2, centre_y() - side / 2, side, side};
}

Surface make_surface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the surface's status, not a null pointer, so the status is
    // what has to be tested.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " image");
    }
    return surface;
}

Context make_context(cairo_surface_t* surface) {
    return Context(cairo_create(surface));
}

// The columns from left to left + width - 1 must lie within the surface, whose pixels are read as
// 32-bit values.
void write_png(cairo_surface_t* surface, int left, int width, const std::filesystem::path& path) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Cairo's pixels are premultiplied native-endian ARGB; the file's are straight RGBA.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[left + x];
            const unsigned a = p >> 24;
            // Undoes the premultiplying, rounded to the nearest value: a channel of 64 at alpha
            // 128 gives (16320 + 64) / 128 = 128. Alpha 0 is handled apart, as it would divide by
            // zero.
            const auto straight = [a](unsigned c) {
                return static_cast<unsigned char>(a == 0 ? 0 : (c * 255 + a / 2) / a);
            };
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = static_cast<unsigned char>(a);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // no row filters, zlib level 3
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write " + path.string() + ": " + why);
    }
}

void set_colour(cairo_t* cr, rt::Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

// Each channel is scaled towards 0, so 200 darkened by 0.3 becomes 140.
rt::Colour darker(rt::Colour colour, double amount) {
    const auto scale = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c * (1 - amount)));
    };
    return {scale(colour.r), scale(colour.g), scale(colour.b)};
}

// Each channel moves the given part of its way to 255: 100 lightened by 0.5 is 177.5, rounded to
// 178.
rt::Colour lighter(rt::Colour colour, double amount) {
    const auto mix = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c + (255 - c) * amount));
    };
    return {mix(colour.r), mix(colour.g), mix(colour.b)};
}

void rounded_rectangle_path(cairo_t* cr, const Box& box, double radius) {
    // The radius is held to half the shorter side so that the corners never overlap: a 40 by 10
    // box asked for radius 8 gets 5, and its ends become half circles.
    const double r = std::min({radius, box.width / 2, box.height / 2});
    const double right = box.x + box.width;
    const double bottom = box.y + box.height;
    constexpr double quarter = std::numbers::pi / 2;
    // Without a new sub-path, cairo would join the path's last point to the first arc. Later arcs
    // rely on that same joining for the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, box.y + r, r, -quarter, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, quarter);
    cairo_arc(cr, box.x + r, bottom - r, r, quarter, 2 * quarter);
    cairo_arc(cr, box.x + r, box.y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn * std::numbers::pi / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path keeps its shape when the transform is undone, and a later stroke then has an even
    // width instead of one stretched by rx and ry. Both radii must be nonzero, since cairo rejects
    // a zero scale.
    cairo_restore(cr);
}

void fill_and_outline(cairo_t* cr, rt::Colour colour, double width, double darkening) {
    set_colour(cr, colour);
    cairo_fill_preserve(cr);
    set_colour(cr, darker(colour, darkening));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void dashed_outline(cairo_t* cr, rt::Colour colour, double width, double dash, double gap) {
    const std::array<double, 2> dashes{dash, gap};
    // Round caps add half the line width to both ends of a dash: with dash 10, gap 6 and width 4,
    // the ink is 14 long and the clear space 2.
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    set_colour(cr, colour);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void stroke_through(cairo_t* cr, const std::vector<Point>& points, rt::Colour colour,
                    double width) {
    // Drops any path left on the context, which would otherwise be stroked too. An empty list or a
    // single point draws nothing.
    cairo_new_path(cr);
    bool first = true;
    for (const Point& p : points) {
        first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    set_colour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paint_shadow(const Frame& frame, const Shadow& shadow) {
    const int width = static_cast<int>(std::ceil(frame.width));
    const int height = static_cast<int>(std::ceil(frame.height));
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    {
        const Context cr = make_context(mask.get());
        cairo_path_t* path = cairo_copy_path(frame.cr);
        // The copied coordinates fit the mask unchanged, because the frame's origin is its top
        // left corner and one unit is one pixel.
        cairo_append_path(cr.get(), path);
        cairo_path_destroy(path);
        cairo_fill(cr.get());
    }
    cairo_surface_flush(mask.get());
    unsigned char* data = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    // Three passes each spread the edge by this radius, so together they reach about the full
    // blur: 12 gives 4 per pass. The minimum of 1 keeps a small blur from vanishing.
    const int radius = std::max(1, static_cast<int>(std::lround(shadow.blur / 3)));
    for (int pass = 0; pass < 3; ++pass) {
        box_blur(data, width, height, 1, stride, radius);
        box_blur(data, height, width, stride, 1, radius);
    }
    // Cairo must be told that the pixels were changed behind its back before it uses the mask
    // again.
    cairo_surface_mark_dirty(mask.get());
    cairo_save(frame.cr);
    cairo_set_source_rgba(frame.cr, 0.1, 0.12, 0.2, shadow.alpha);
    // The mask's coverage decides where the colour lands, shifted down by the drop. Masking does
    // not touch the frame's current path.
    cairo_mask_surface(frame.cr, mask.get(), 0, shadow.drop);
    cairo_restore(frame.cr);
}

}  // namespace cook
