/*
 * Decodes a PNG held in memory into an RGBA surface whose size the caller already knows.
 * decode_png makes the surface and a table of its rows, and libpng then writes straight into them
 * from within read_rows. One Reader travels with libpng both as its input and as the place for an
 * error text. An error leaves libpng by a long jump back into read_rows, which returns false;
 * decode_png then drops the surface and hands back the text.
 */
#include "runtime/sdl/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace rt {

namespace {

// The bytes libpng reads from, and what went wrong.
struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
    char problem[256] = "";
};

// libpng requires that this does not return. The jump also means that nothing after a png_error
// call runs, such as the copy in on_read.
void on_error(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->problem, sizeof reader->problem, "cannot be decoded: %s", message);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_read(png_structp png, png_bytep into, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // Compared with what is left, so that no sum can overflow: of 100 bytes with 90 read, a
    // request for 16 exceeds the remaining 10.
    if (count > reader->size - reader->at) {
        png_error(png, "the file ends too soon");
    }
    std::memcpy(into, reader->data + reader->at, count);
    reader->at += count;
}

// The part that libpng may leave by a long jump: it holds nothing that must be destroyed.
bool read_rows(png_structp png, png_infop info, Reader& reader, png_bytepp rows, int width,
               int height, bool bytes_checked) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_read_fn(png, &reader, on_read);
    if (bytes_checked) {
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    }
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // The rows were laid out for the caller's size, so a larger picture would be written past the
    // surface.
    if (w != static_cast<png_uint_32>(width) || h != static_cast<png_uint_32>(height)) {
        std::snprintf(reader.problem, sizeof reader.problem, "is %ux%u, not %dx%d", w, h, width,
                      height);
        return false;
    }
    // Whatever the file holds becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row size counts the conversions above only after png_read_update_info: a picture 100
    // wide must now give 400 bytes.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        std::snprintf(reader.problem, sizeof reader.problem, "has pixels the app cannot read");
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

DecodedPng decode_png(std::span<const unsigned char> bytes, int width, int height,
                      bool bytes_checked) {
    DecodedPng out;
    out.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out.pixels) {
        out.problem = std::string("cannot be held in memory: ") + SDL_GetError();
        return out;
    }
    // The row table and the surface belong to this function because a long jump out of libpng
    // would skip their destructors in read_rows. Rows are spaced by the surface's pitch, which may
    // exceed width × 4.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(out.pixels->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * out.pixels->pitch;
    }
    Reader reader{bytes.data(), bytes.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool read =
        info != nullptr && read_rows(png, info, reader, rows.data(), width, height, bytes_checked);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        out.pixels.reset();
        // The text is still empty when libpng's structures could not be made, since on_error has
        // not run.
        out.problem = reader.problem[0] != '\0' ? reader.problem : "cannot be decoded";
    }
    return out;
}

}  // namespace rt
