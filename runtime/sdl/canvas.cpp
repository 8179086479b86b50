/*
 * Draws rectangles, circles and pictures into an ARGB surface in memory, through a software
 * renderer bound to it. The drawing methods work out a box and hand a lambda to paint, which
 * blends straight into the pixels or, for subtract, goes through a second layer. Renderer calls
 * may be queued, so code that touches a surface directly needs them flushed first. paint and clear
 * record the changed box and version through touch, from which a shown copy can be brought up to
 * date.
 */
#include "runtime/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A pixel column or row; one far outside every canvas is held at a distance that fits.
int pixel(double at) {
    constexpr int far = 1 << 24;
    return clamped_int(at, -far, far);
}

SDL_Rect box_around(double x1, double y1, double x2, double y2) {
    // Rounding outwards and adding 1 covers partly touched pixels and the far edge: x from 2.5 to
    // 4.2 gives columns 2 to 5, so a width of 4. The corners may come in either order.
    const int left = pixel(std::floor(std::min(x1, x2)));
    const int top = pixel(std::floor(std::min(y1, y2)));
    const int right = pixel(std::ceil(std::max(x1, x2)));
    const int bottom = pixel(std::ceil(std::max(y1, y2)));
    return {left, top, right - left + 1, bottom - top + 1};
}

// c × (1 - s), both 0 to 255, rounded.
Uint32 take_away(Uint32 c, Uint32 s) {
    // The added 127 rounds to nearest: 200 with 55 taken is (40000 + 127) / 255 = 157. With s at
    // 0, c stays as it is; with s at 255 it becomes 0.
    return (c * (255 - s) + 127) / 255;
}

}  // namespace

// The renderer writes into the surface's own pixels, so the surface must outlive it.
Canvas::Painter Canvas::make_painter(int width, int height) {
    Painter p;
    p.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!p.pixels) {
        fail("cannot make an off-screen surface");
    }
    SDL_FillRect(p.pixels.get(), nullptr, 0);
    p.renderer.reset(SDL_CreateSoftwareRenderer(p.pixels.get()));
    if (!p.renderer) {
        fail("cannot draw into an off-screen surface");
    }
    return p;
}

Canvas::Canvas(int width, int height) : canvas_(make_painter(width, height)) {}

void Canvas::clear() {
    // Drawings still queued would otherwise land on the cleared pixels later.
    SDL_RenderFlush(canvas_.renderer.get());
    SDL_FillRect(canvas_.pixels.get(), nullptr, 0);
    touch({0, 0, width(), height()});
}

const SDL_Surface& Canvas::pixels() {
    SDL_RenderFlush(canvas_.renderer.get());
    return *canvas_.pixels;
}

void Canvas::touch(SDL_Rect box) {
    // The version goes up even for a drawing wholly off the canvas; the changed box grows only by
    // the part inside.
    ++version_;
    const SDL_Rect whole{0, 0, width(), height()};
    if (!SDL_IntersectRect(&box, &whole, &box)) {
        return;
    }
    if (SDL_RectEmpty(&changed_)) {
        changed_ = box;
    } else {
        SDL_UnionRect(&changed_, &box, &changed_);
    }
}

SDL_Rect Canvas::take_changes() {
    const SDL_Rect changed = changed_;
    changed_ = {};
    return changed;
}

// Normal blending draws straight into the pixels. Subtract draws the shape onto a clear
// layer and takes the layer away from the pixels under it: every channel, alpha included,
// becomes c × (1 - s), so white at full alpha leaves the canvas transparent there.
template <class Draw>
void Canvas::paint(BlendMode mode, SDL_Rect box, Draw&& draw) {
    touch(box);
    if (mode == BlendMode::normal) {
        SDL_SetRenderDrawBlendMode(canvas_.renderer.get(), SDL_BLENDMODE_BLEND);
        draw(canvas_.renderer.get());
        return;
    }
    const SDL_Rect whole{0, 0, width(), height()};
    if (!SDL_IntersectRect(&box, &whole, &box)) {
        return;
    }
    if (!layer_.pixels) {
        layer_ = make_painter(width(), height());
    }
    // Only the box is cleared and later subtracted, so it must cover the whole shape. What lies
    // outside it on the layer is not read, and a later shape clears its own box first.
    SDL_FillRect(layer_.pixels.get(), &box, 0);
    SDL_SetRenderDrawBlendMode(layer_.renderer.get(), SDL_BLENDMODE_BLEND);
    draw(layer_.renderer.get());
    // The layer's shape and the canvas's earlier drawings must both be in memory before the pixels
    // are combined by hand.
    SDL_RenderFlush(layer_.renderer.get());
    SDL_RenderFlush(canvas_.renderer.get());
    subtract_layer(box);
}

void Canvas::subtract_layer(const SDL_Rect& box) {
    SDL_Surface& to = *canvas_.pixels;
    const SDL_Surface& from = *layer_.pixels;
    for (int y = box.y; y < box.y + box.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + y * to.pitch);
        const auto* shape = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) +
                                                            y * from.pitch);
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Uint32 s = shape[x];
            if (s == 0) {
                continue;
            }
            const Uint32 c = row[x];
            Uint32 out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Blending onto the clear layer has left colour times alpha in s, so a
                // half-transparent white takes about half of each channel.
                out |= take_away((c >> shift) & 0xff, (s >> shift) & 0xff) << shift;
            }
            row[x] = out;
        }
    }
}

void Canvas::fill_rect(double x1, double y1, double x2, double y2, SDL_Color colour,
                       BlendMode mode) {
    const SDL_FRect rect{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                         static_cast<float>(std::abs(x2 - x1)),
                         static_cast<float>(std::abs(y2 - y1))};
    paint(mode, box_around(x1, y1, x2, y2), [&](SDL_Renderer* r) {
        SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(r, &rect);
    });
}

void Canvas::fill_circle(double x, double y, double radius, SDL_Color colour, BlendMode mode) {
    const Triangles t = circle_triangles(x, y, radius, colour);
    paint(mode, box_around(x - radius, y - radius, x + radius, y + radius), [&](SDL_Renderer* r) {
        SDL_RenderGeometry(r, nullptr, t.vertices.data(), static_cast<int>(t.vertices.size()),
                           t.indices.data(), static_cast<int>(t.indices.size()));
    });
}

void Canvas::draw_picture(SDL_Surface& source, const PicturePlacement& where, Colour tint,
                          double alpha, BlendMode mode) {
    // A turned picture may reach anywhere; the whole canvas is its box.
    paint(mode, SDL_Rect{0, 0, width(), height()}, [&](SDL_Renderer* r) {
        // A texture belongs to one renderer, and paint chooses between two, so it is made for the
        // one passed in.
        const SdlOwned<SDL_Texture> texture(SDL_CreateTextureFromSurface(r, &source));
        if (!texture) {
            fail("cannot draw a picture into an off-screen surface");
        }
        const SDL_Color mod = sdl_colour(tint, alpha);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture.get(), mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture.get(), mod.a);
        SDL_RenderCopyExF(r, texture.get(), &where.source, &where.target, where.angle,
                          &where.centre, where.flip);
        // The queued copy needs the texture, which is destroyed at the end of this lambda, so it
        // is carried out here.
        SDL_RenderFlush(r);
    });
}

}  // namespace rt
