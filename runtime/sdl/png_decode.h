#pragma once

#include <span>
#include <string>

#include "runtime/sdl/sdl_handle.h"

namespace rt {

// A PNG held in memory, decoded with libpng straight into RGBA pixels (SDL's RGBA32): two
// to three times as fast as SDL_image's loader, which most of a room change waits for.
// When the caller has already checked the bytes (against the manifest's checksum), libpng's
// own checks of every chunk and of the compressed stream are skipped, which halves the time
// again. The picture must be `width` × `height`.
struct DecodedPng {
    SdlOwned<SDL_Surface> pixels;
    std::string problem;  // "" when decoded
};
DecodedPng decode_png(std::span<const unsigned char> bytes, int width, int height,
                      bool bytes_checked);

}  // namespace rt
