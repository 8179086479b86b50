#pragma once

#include <string>

#include "runtime/sdl/sdl_handle.h"

namespace rt {

// SDL's video, kept initialised while this lives.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

// The window and the renderer that draws into it: the GPU's where there is one, SDL's
// software renderer otherwise. The window is made hidden and shown when asked, so that the
// GL driver can load while the files are still being checked and no window opens for an
// app that then refuses to start.
class SdlScreen {
public:
    // Throws std::runtime_error when there is no window or renderer to be had.
    SdlScreen(const std::string& title, int width, int height);

    SDL_Window& window() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }
    void show() { SDL_ShowWindow(window_.get()); }

private:
    SdlVideo video_;
    SdlOwned<SDL_Window> window_;
    SdlOwned<SDL_Renderer> renderer_;
};

}  // namespace rt
