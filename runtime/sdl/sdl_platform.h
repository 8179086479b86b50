#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/local_ads.h"
#include "runtime/platform.h"
#include "runtime/sdl/pointer_input.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_handle.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/sdl/sdl_screen.h"
#include "runtime/system/desktop_system.h"

namespace rt {

struct SdlSettings {
    std::filesystem::path assets;  // the cooked pictures/ and sounds/
    // What the cooker made there: each file read is compared with it. Without one, files
    // are taken as they are (a test's or a benchmark's own pictures).
    std::unique_ptr<const Manifest> manifest;
    std::string title = "Little Numbers";
    int width = 1280;  // of the window; the room is letterboxed into it
    int height = 720;
    std::vector<Picture> first_pictures;  // decoded while the window opens
    // Time counted in frames, as on the headless platform, so that a picture of a frame is
    // the same at every run (the snapshot tool).
    bool frame_clock = false;
    // Made beforehand, while the files were checked (the app's start): the screen, its
    // window still hidden, and the store, decoding the first pictures against `manifest`.
    // The platform makes whichever is not given.
    std::unique_ptr<SdlScreen> screen;
    std::unique_ptr<PictureStore> pictures;
};

// The real platform: a window with its renderer, the sound device (opened once the first
// frame is shown), the mouse or touch screen, the local ad client and the desktop's services.
class SdlPlatform final : public Platform {
public:
    // Shows the window. Throws std::runtime_error when there is no window to be had.
    explicit SdlPlatform(SdlSettings settings);

    Renderer& renderer() override { return renderer_; }
    AudioOut& audio() override { return audio_; }
    AdClient& ads() override { return ads_; }
    System& system() override { return system_; }
    // Handles the window's and the device's events and returns the finger's, with the
    // scripted ones first: the input of the frame that runs next.
    std::vector<PointerEvent> pump_events();
    std::int64_t micros(std::int64_t frame) const override;

    SdlRenderer& sdl_renderer() { return renderer_; }
    const PictureStore& pictures() const { return *pictures_; }
    SDL_Window& window() { return screen_->window(); }
    // The window was closed, or the app asked to end.
    bool quit_requested() const { return quit_; }
    // Scripted input, delivered with the next frame's events (the snapshot tool).
    void queue(PointerEvent event) { scripted_.push_back(event); }

private:
    void handle_window(const SDL_WindowEvent& event);

    const std::unique_ptr<const Manifest> manifest_;
    DesktopSystem system_;
    const std::unique_ptr<PictureStore> pictures_;
    const std::unique_ptr<SdlScreen> screen_;
    SdlRenderer renderer_;
    SdlAudio audio_;
    LocalAds ads_;
    PointerInput input_;
    std::vector<PointerEvent> scripted_;
    bool frame_clock_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool quit_ = false;
};

}  // namespace rt
