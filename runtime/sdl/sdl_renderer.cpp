#include "runtime/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace rt {

namespace {

// Where nothing else makes the GL driver draw, how many shown frames it may hold undrawn.
// Finishing every frame keeps no less memory and, in a room that moves, takes nearly three
// times as long.
constexpr int frames_a_finish = 8;

// Every channel, alpha included, becomes destination × (1 - source).
SDL_BlendMode subtract_mode(SDL_Renderer& r) {
    // With a source of 0.25 over a destination of 0.8, the result is 0.8 × 0.75 = 0.6.
    const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is the test: SDL refuses one the renderer cannot do. The next line puts
    // normal blending back whatever the answer.
    const bool supported = SDL_SetRenderDrawBlendMode(&r, mode) == 0;
    SDL_SetRenderDrawBlendMode(&r, SDL_BLENDMODE_BLEND);
    return supported ? mode : SDL_BLENDMODE_INVALID;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, PictureStore& pictures)
    : pictures_(pictures), renderer_(renderer) {
    SDL_GetRendererInfo(&renderer_, &info_);
    subtract_ = subtract_mode(renderer_);
    // A window's buffer swap hands each frame's drawing to the GL driver and waits for it;
    // that of SDL's offscreen driver (the snapshot tool's) does neither. Mesa's software
    // rasteriser then gathers many frames into each scene and queues the scenes faster than
    // its threads draw them, so memory grows with every frame of a room that moves, and
    // a texture deleted at a room change is freed only once the commands that drew it have
    // run. There the drawing is finished at each room change and every few frames.
    const char* video = SDL_GetCurrentVideoDriver();
    if (std::string_view(info_.name).starts_with("opengl") && video != nullptr &&
        std::string_view(video) == "offscreen") {
        gl_finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the SDL renderer, while the picture store outlives this object. They are
    // let go here, while the renderer still exists.
    pictures_.hold({});
}

void SdlRenderer::hold_pictures(const std::vector<const Picture*>& pictures) {
    pictures_.hold(pictures);
    if (gl_finish_ != nullptr) {
        SDL_RenderFlush(&renderer_);
        gl_finish_();
    }
}

SDL_BlendMode SdlRenderer::sdl_blend(BlendMode mode) const {
    // Where the screen cannot subtract, drawing blends normally rather than not at all.
    return mode == BlendMode::subtract && subtracts_on_screen() ? subtract_ : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::begin_frame() {
    frame_.clear();
}

void SdlRenderer::record(DrawCommand command) {
    // The blend mode is copied into each command, so changing it later in the frame leaves earlier
    // commands as they were.
    command.blend = blend_;
    frame_.push_back(command);
}

void SdlRenderer::draw_picture(const Picture& picture, int frame, double x, double y, double xscale,
                               double yscale, double angle, Colour tint, double alpha) {
    // A canvas is painted now, from the picture's pixels; the screen is painted in end_frame, from
    // its texture. A picture without pixels is left out.
    if (target_ != nullptr) {
        if (SDL_Surface* pixels = pictures_.pixels(picture, frame)) {
            target_->draw_picture(*pixels, place_picture(picture, x, y, xscale, yscale, angle),
                                  tint, alpha, blend_);
        }
        return;
    }
    // The command keeps a pointer to the picture, which must stay valid while the list may still
    // be drawn, including after it has been shown.
    record({.kind = DrawCommand::Kind::picture,
            .picture = &picture,
            .index = frame,
            .x = x,
            .y = y,
            .a = xscale,
            .b = yscale,
            .angle = angle,
            .colour = tint,
            .alpha = alpha});
}

void SdlRenderer::fill_rect(double x1, double y1, double x2, double y2, Colour colour,
                            double alpha) {
    if (target_ != nullptr) {
        target_->fill_rect(x1, y1, x2, y2, sdl_colour(colour, alpha), blend_);
        return;
    }
    // A command's a and b mean different things by kind: here the opposite corner, for a picture
    // its scales, and for a circle a is the radius.
    record({.kind = DrawCommand::Kind::rect,
            .x = x1,
            .y = y1,
            .a = x2,
            .b = y2,
            .colour = colour,
            .alpha = alpha});
}

void SdlRenderer::fill_circle(double x, double y, double radius, Colour colour, double alpha) {
    if (target_ != nullptr) {
        target_->fill_circle(x, y, radius, sdl_colour(colour, alpha), blend_);
        return;
    }
    record({.kind = DrawCommand::Kind::circle,
            .x = x,
            .y = y,
            .a = radius,
            .colour = colour,
            .alpha = alpha});
}

SurfaceId SdlRenderer::surface_create(int width, int height) {
    // Refuses empty sizes and any side too long for a texture, as the canvas is later shown
    // through a single one. The id 0 stands for no surface.
    if (width <= 0 || height <= 0 || width > max_texture_side || height > max_texture_side) {
        return 0;
    }
    // The number is used up even if the canvas cannot be made, so no later surface gets it.
    const SurfaceId id = next_surface_++;
    try {
        surfaces_.emplace(id, Surface{Canvas(width, height), nullptr});
    } catch (const std::runtime_error&) {
        return 0;  // no memory for its pixels: there is none, as for a bad size
    }
    return id;
}

void SdlRenderer::surface_free(SurfaceId surface) {
    const auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) {
        return;
    }
    // Without this, target_ would point into the erased canvas. Drawing goes to the screen again.
    // A command already recorded for this surface finds no canvas later and draws nothing.
    if (target_ == &it->second.canvas) {
        target_ = nullptr;
    }
    surfaces_.erase(it);
}

void SdlRenderer::surface_clear(SurfaceId surface) {
    if (const auto it = surfaces_.find(surface); it != surfaces_.end()) {
        it->second.canvas.clear();
    }
}

void SdlRenderer::surface_set_target(SurfaceId surface) {
    const auto it = surfaces_.find(surface);
    // An unknown id sends drawing back to the screen.
    target_ = it == surfaces_.end() ? nullptr : &it->second.canvas;
}

void SdlRenderer::draw_surface(SurfaceId surface, double x, double y) {
    const auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) {
        return;
    }
    // The version lets the list differ from the shown one when only the canvas's pixels have
    // changed. The pixels themselves are not copied: the canvas is shown as it stands when the
    // list is drawn.
    record({.kind = DrawCommand::Kind::surface,
            .index = surface,
            .version = it->second.canvas.version(),
            .x = x,
            .y = y});
}

void SdlRenderer::end_frame(int room_width, int room_height) {
    if (room_width != room_width_ || room_height != room_height_) {
        room_width_ = room_width;
        room_height_ = room_height;
        SDL_RenderSetLogicalSize(&renderer_, room_width, room_height);
        stale_ = true;
    }
    if (!stale_ && frame_ == shown_list_) {
        ++kept_;
        return;
    }
    draw_list(frame_);
    SDL_RenderPresent(&renderer_);
    shown_list_.swap(frame_);
    stale_ = false;
    ++shown_;
    if (gl_finish_ != nullptr && shown_ % frames_a_finish == 0) {
        gl_finish_();
    }
}

void SdlRenderer::draw_list(const DrawList& list) {
    SDL_Renderer* r = &renderer_;
    // The room is white; where the window has another shape, bars of black stand beside it.
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    const bool letterboxed = std::int64_t{w} * room_height_ != std::int64_t{h} * room_width_;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const Uint8 clear = letterboxed ? 0 : 255;
    SDL_SetRenderDrawColor(r, clear, clear, clear, 255);
    SDL_RenderClear(r);
    if (letterboxed) {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        const SDL_Rect room{0, 0, room_width_, room_height_};
        SDL_RenderFillRect(r, &room);
    }
    for (const DrawCommand& c : list) {
        draw(c);
    }
}

void SdlRenderer::draw(const DrawCommand& c) {
    SDL_Renderer* r = &renderer_;
    const SDL_BlendMode blend = sdl_blend(c.blend);
    const SDL_Color colour = sdl_colour(c.colour, c.alpha);
    switch (c.kind) {
        case DrawCommand::Kind::picture:
            draw_picture_command(c);
            break;
        case DrawCommand::Kind::rect: {
            const SDL_FRect rect{
                static_cast<float>(std::min(c.x, c.a)), static_cast<float>(std::min(c.y, c.b)),
                static_cast<float>(std::abs(c.a - c.x)), static_cast<float>(std::abs(c.b - c.y))};
            SDL_SetRenderDrawBlendMode(r, blend);
            SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(r, &rect);
            break;
        }
        case DrawCommand::Kind::circle: {
            const Triangles t = circle_triangles(c.x, c.y, c.a, colour);
            SDL_SetRenderDrawBlendMode(r, blend);
            SDL_RenderGeometry(r, nullptr, t.vertices.data(), static_cast<int>(t.vertices.size()),
                               t.indices.data(), static_cast<int>(t.indices.size()));
            break;
        }
        case DrawCommand::Kind::surface: {
            SDL_Texture* texture = texture_of(c.index);
            if (texture == nullptr) {
                break;
            }
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const SDL_FRect target{static_cast<float>(c.x), static_cast<float>(c.y),
                                   static_cast<float>(w), static_cast<float>(h)};
            SDL_SetTextureBlendMode(texture, blend);
            SDL_RenderCopyF(r, texture, nullptr, &target);
            break;
        }
    }
}

void SdlRenderer::draw_picture_command(const DrawCommand& c) {
    const Picture& picture = *c.picture;
    // One wholly outside the room is not drawn: its texture need not be ready for it.
    const auto box = transformed_box(picture.width, picture.height, picture.xorig, picture.yorig,
                                     c.x, c.y, c.a, c.b, c.angle);
    const Box room{0, 0, static_cast<double>(room_width_), static_cast<double>(room_height_)};
    if (!box || !boxes_overlap(*box, room)) {
        return;
    }
    SDL_Texture* texture = pictures_.texture(renderer_, picture, c.index);
    if (texture == nullptr) {
        return;  // a picture that cannot be shown draws nothing
    }
    const PicturePlacement p = place_picture(picture, c.x, c.y, c.a, c.b, c.angle);
    const SDL_Color colour = sdl_colour(c.colour, c.alpha);
    SDL_SetTextureBlendMode(texture, sdl_blend(c.blend));
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_Renderer* r = &renderer_;
    if (p.angle == 0 && p.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(r, texture, &p.source, &p.target);  // the cheaper, common case
    } else {
        SDL_RenderCopyExF(r, texture, &p.source, &p.target, p.angle, &p.centre, p.flip);
    }
}

// A canvas is shown through a texture, updated from the part of its pixels that changed.
SDL_Texture* SdlRenderer::texture_of(SurfaceId id) {
    const auto it = surfaces_.find(id);
    if (it == surfaces_.end()) {
        return nullptr;
    }
    Surface& s = it->second;
    const bool fresh = !s.texture;
    if (fresh) {
        s.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, s.canvas.width(),
                                          s.canvas.height()));
        if (!s.texture) {
            throw std::runtime_error(std::string("cannot show an off-screen surface: ") +
                                     SDL_GetError());
        }
        s.shown_version = ~std::uint64_t{0};
    }
    if (s.shown_version != s.canvas.version()) {
        const SDL_Surface& pixels = s.canvas.pixels();
        SDL_Rect changed = s.canvas.take_changes();
        if (fresh) {
            changed = {0, 0, pixels.w, pixels.h};
        }
        if (!SDL_RectEmpty(&changed)) {
            const auto* first = static_cast<const Uint8*>(pixels.pixels) +
                                changed.y * pixels.pitch + changed.x * pixels.format->BytesPerPixel;
            SDL_UpdateTexture(s.texture.get(), &changed, first, pixels.pitch);
        }
        s.shown_version = s.canvas.version();
    }
    return s.texture.get();
}

void SdlRenderer::forget_textures() {
    pictures_.forget_textures();
    for (auto& [id, s] : surfaces_) {
        // The canvases keep their pixels in memory, so dropping the texture is enough: texture_of
        // makes another and fills it whole.
        s.texture.reset();
    }
    // The list may equal the shown one, yet the next frame must still be drawn.
    stale_ = true;
}

SdlOwned<SDL_Surface> SdlRenderer::read_screen() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(&renderer_, &w, &h);
    SdlOwned<SDL_Surface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
        throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
    }
    // What a presented frame held is gone; draw it again and read it before showing it,
    // the whole window, bars included.
    draw_list(shown_list_);
    SDL_RenderSetLogicalSize(&renderer_, 0, 0);
    const int read = SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          shot->pixels, shot->pitch);
    SDL_RenderSetLogicalSize(&renderer_, room_width_, room_height_);
    if (read != 0) {
        throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
    }
    SDL_RenderPresent(&renderer_);
    return shot;
}

}  // namespace rt
