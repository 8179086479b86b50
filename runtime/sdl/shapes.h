#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace rt {

// Where one frame of a picture lands: SDL's source and target rectangles, the point it
// turns about (its origin) and SDL's clockwise angle; a negative scale mirrors it.
struct PicturePlacement {
    SDL_Rect source{};
    SDL_FRect target{};
    SDL_FPoint centre{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Where a frame of the picture lands; each frame is a texture (or surface) of its own.
PicturePlacement place_picture(const Picture& picture, double x, double y, double xscale,
                               double yscale, double angle);

SDL_Color sdl_colour(Colour colour, double alpha);

// A number held within [lowest, highest] and made whole, so that no drawing, however far
// off, turns into an int too small for it; not a number counts as `lowest`.
int clamped_int(double value, int lowest, int highest);

// A filled circle as triangles for SDL_RenderGeometry.
struct Triangles {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
Triangles circle_triangles(double x, double y, double radius, SDL_Color colour);

}  // namespace rt
