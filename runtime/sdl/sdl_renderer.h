#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>

#include "runtime/platform.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/draw_list.h"
#include "runtime/sdl/early_pictures.h"
#include "runtime/sdl/sdl_handle.h"

namespace rt {

// The Renderer on an SDL window. A frame's drawing calls are listed and drawn at its end,
// and only when the list differs from the last frame's (or the window needs a redraw), so a
// still screen costs next to nothing. The room is letterboxed into the window. Pictures are
// loaded from the cooked files when first drawn.
class SdlRenderer final : public Renderer {
public:
    // Takes the window's GPU renderer where there is one, SDL's software renderer otherwise.
    SdlRenderer(SDL_Window& window, std::filesystem::path asset_dir, EarlyPictures& early);

    const char* driver() const { return info_.name; }
    // False where the renderer cannot blend by subtracting; off-screen surfaces always can.
    bool subtracts_on_screen() const { return subtract_ != SDL_BLENDMODE_INVALID; }

    void hold_pictures(const std::vector<const Picture*>& /*pictures*/) override {}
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
    SdlOwned<SDL_Surface> load(const Picture& picture) const;
    SDL_Texture& texture_of(const Picture& picture);
    SDL_Surface& pixels_of(const Picture& picture);
    SDL_Texture* texture_of(SurfaceId id);
    SDL_BlendMode sdl_blend(BlendMode mode) const;

    std::filesystem::path asset_dir_;
    EarlyPictures& early_;
    SdlOwned<SDL_Renderer> renderer_;
    SDL_RendererInfo info_{};
    SDL_BlendMode subtract_ = SDL_BLENDMODE_INVALID;
    std::unordered_map<const Picture*, SdlOwned<SDL_Texture>> textures_;
    // Pictures drawn into off-screen surfaces, as pixels in memory.
    std::unordered_map<const Picture*, SdlOwned<SDL_Surface>> pixels_;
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
