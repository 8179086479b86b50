#pragma once

#include <chrono>
#include <map>

#include "runtime/platform.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/draw_list.h"
#include "runtime/sdl/picture_store.h"
#include "runtime/sdl/sdl_handle.h"

namespace rt {

// The Renderer on an SDL window. A frame's drawing calls are listed and drawn at its end,
// and only when the list differs from the last frame's (or the window needs a redraw), so a
// still screen costs next to nothing. The room is letterboxed into the window. A picture
// that lies wholly outside the room is not drawn; the pictures come from the store, which
// holds those the room can draw.
class SdlRenderer final : public Renderer {
public:
    // Draws with the screen's renderer, which outlives this.
    SdlRenderer(SDL_Renderer& renderer, PictureStore& pictures);
    // The store's textures are the SDL renderer's: they are let go here, before the screen
    // destroys it, which frees every texture it made.
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    const char* driver() const { return info_.name; }
    // False where the renderer cannot blend by subtracting; off-screen surfaces always can.
    bool subtracts_on_screen() const { return subtract_ != SDL_BLENDMODE_INVALID; }

    void hold_pictures(const std::vector<const Picture*>& pictures) override;
    void begin_frame() override;
    void draw_picture(const Picture& picture, int frame, double x, double y, double xscale,
                      double yscale, double angle, Colour tint, double alpha) override;
    void fill_rect(double x1, double y1, double x2, double y2, Colour colour,
                   double alpha) override;
    void fill_circle(double x, double y, double radius, Colour colour, double alpha) override;
    void set_blend(BlendMode mode) override { blend_ = mode; }

    SurfaceId surface_create(int width, int height) override;
    bool surface_exists(SurfaceId surface) const override { return surfaces_.contains(surface); }
    void surface_free(SurfaceId surface) override;
    void surface_clear(SurfaceId surface) override;
    void surface_set_target(SurfaceId surface) override;
    void surface_reset_target() override { target_ = nullptr; }
    void draw_surface(SurfaceId surface, double x, double y) override;

    void end_frame(int room_width, int room_height) override;

    // The window was uncovered or resized: draw the next frame even if it is unchanged.
    void redraw() { stale_ = true; }
    // Until the next frame is due: the room's pictures are made ready to be drawn.
    void prepare_pictures(std::chrono::steady_clock::time_point until) {
        pictures_.prepare(renderer_, until);
    }
    // The GPU dropped every texture: make them again from the files and the canvases.
    void forget_textures();
    // How many frames were drawn and shown, and how many were left as they stood.
    int frames_shown() const { return shown_; }
    int frames_kept() const { return kept_; }
    // The last frame as the window shows it, drawn again and read back.
    SdlOwned<SDL_Surface> read_screen();

private:
    struct Surface {
        Canvas canvas;
        SdlOwned<SDL_Texture> texture;
        std::uint64_t shown_version = ~std::uint64_t{0};
    };

    void record(DrawCommand command);
    void draw_list(const DrawList& list);
    void draw(const DrawCommand& c);
    void draw_picture_command(const DrawCommand& c);
    SDL_Texture* texture_of(SurfaceId id);
    SDL_BlendMode sdl_blend(BlendMode mode) const;

    PictureStore& pictures_;
    SDL_Renderer& renderer_;
    SDL_RendererInfo info_{};
    void (*gl_finish_)() = nullptr;  // glFinish, on the offscreen driver only
    SDL_BlendMode subtract_ = SDL_BLENDMODE_INVALID;
    std::map<SurfaceId, Surface> surfaces_;
    SurfaceId next_surface_ = 1;
    Canvas* target_ = nullptr;  // nullptr: the screen
    BlendMode blend_ = BlendMode::normal;
    DrawList frame_;
    DrawList shown_list_;
    bool stale_ = true;
    int room_width_ = 0;
    int room_height_ = 0;
    int shown_ = 0;
    int kept_ = 0;
};

}  // namespace rt
