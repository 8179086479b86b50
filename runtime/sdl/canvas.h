#pragma once

#include <cstdint>

#include "runtime/platform.h"
#include "runtime/sdl/sdl_handle.h"
#include "runtime/sdl/shapes.h"

namespace rt {

// An off-screen surface kept as pixels in memory (ARGB, straight alpha) and drawn into with
// SDL's software renderer. Memory pixels survive a lost GPU context, and the subtract blend
// works the same whichever renderer shows the screen.
class Canvas {
public:
    Canvas(int width, int height);  // throws std::runtime_error when SDL cannot make it

    int width() const { return canvas_.pixels->w; }
    int height() const { return canvas_.pixels->h; }
    // Changes with every drawing, so that a shown copy knows when it is stale.
    std::uint64_t version() const { return version_; }

    void clear();  // to transparent
    void fill_rect(double x1, double y1, double x2, double y2, SDL_Color colour, BlendMode mode);
    void fill_circle(double x, double y, double radius, SDL_Color colour, BlendMode mode);
    void draw_picture(SDL_Surface& source, const PicturePlacement& where, Colour tint, double alpha,
                      BlendMode mode);

    // The pixels with every drawing so far in them.
    const SDL_Surface& pixels();
    // The box around what changed since the last call (empty when nothing did), so that a
    // shown copy need only update that part.
    SDL_Rect take_changes();

private:
    struct Painter {
        SdlOwned<SDL_Surface> pixels;
        SdlOwned<SDL_Renderer> renderer;
    };
    static Painter make_painter(int width, int height);
    template <class Draw>
    void paint(BlendMode mode, SDL_Rect box, Draw&& draw);
    void subtract_layer(const SDL_Rect& box);
    void touch(SDL_Rect box);

    Painter canvas_;
    Painter layer_;  // a subtracted shape is drawn here first, made when first needed
    std::uint64_t version_ = 0;
    SDL_Rect changed_{};
};

}  // namespace rt
