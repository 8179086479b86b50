#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/headless/pixel_surface.h"
#include "runtime/local_ads.h"
#include "runtime/platform.h"

namespace rt {

// The test platform: no window, no audio device, no clock. Input comes with each frame
// from whoever drives it (a test, the replay tool), time is the frame number, sounds last the
// frames the sound list gives them, and the drawing is counted rather than shown; off-screen
// surfaces keep their pixels.
class HeadlessPlatform final : public Platform, Renderer, AudioOut, System {
public:
    Renderer& renderer() override { return *this; }
    AudioOut& audio() override { return *this; }
    AdClient& ads() override { return ads_; }
    System& system() override { return *this; }
    LocalAds& local_ads() { return ads_; }

    std::int64_t micros(std::int64_t frame) const override { return frame * 1'000'000 / 60; }

    // Renderer: counts what a frame draws and keeps the pictures it was told to hold.
    // Rectangles and circles drawn into an off-screen surface land in its pixels; pictures
    // are only counted.
    void hold_pictures(const std::vector<const Picture*>& pictures) override { held_ = pictures; }
    const std::vector<const Picture*>& held_pictures() const { return held_; }
    void begin_frame() override { draws_ = circles_ = 0; }
    void draw_picture(const Picture&, int, double, double, double, double, double, Colour,
                      double) override {
        ++draws_;
    }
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
    void draw_surface(SurfaceId surface, double, double) override;
    void end_frame(int, int) override {}
    int draws_last_frame() const { return draws_; }
    int circles_last_frame() const { return circles_; }
    // As a GPU may drop its memory: every surface is gone.
    void lose_surfaces();
    int surface_count() const { return static_cast<int>(surfaces_.size()); }
    // A pixel of a surface, 0xAARRGGBB with straight alpha; 0 outside it or for no surface.
    std::uint32_t surface_pixel(SurfaceId surface, int x, int y) const;
    // While refused, no surface can be made (surface_create gives 0), as when memory is short.
    void refuse_surfaces(bool refuse) { refuse_surfaces_ = refuse; }
    // Calls that named a surface that does not exist: cleared, drawn into, shown or freed.
    int stray_surface_calls() const { return stray_surface_calls_; }

    // AudioOut
    void start(int, const Sound&) override {}
    void halt(int) override {}
    int length_frames(const Sound& sound) const override { return sound.frames; }

    // System: the game records every call in its trace, which the replay tool prints and
    // the test harness reads (a test fails on an error there). The platform keeps none of
    // the debug lines, so that a long run does not grow with them.
    void open_url(const std::string&) override {}
    void share(const std::string&) override {}
    void end_app() override {}
    void debug(const std::string&) override {}
    bool is_android() const override { return false; }

private:
    PixelSurface* found(SurfaceId surface);

    LocalAds ads_;
    std::vector<const Picture*> held_;
    std::map<SurfaceId, PixelSurface> surfaces_;
    PixelSurface* target_ = nullptr;  // nullptr: the screen
    BlendMode blend_ = BlendMode::normal;
    SurfaceId next_surface_ = 1;
    bool refuse_surfaces_ = false;
    int stray_surface_calls_ = 0;
    int draws_ = 0;
    int circles_ = 0;
};

}  // namespace rt
