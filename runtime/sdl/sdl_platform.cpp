#include "runtime/sdl/sdl_platform.h"

#include <stdexcept>

namespace rt {

namespace {

SDL_Window* make_window(const SdlSettings& s) {
    SDL_Window* window =
        SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                         s.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    return window;
}

}  // namespace

SdlVideo::SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's video: ") + SDL_GetError());
    }
}

SdlVideo::~SdlVideo() {
    SDL_Quit();
}

SdlPlatform::SdlPlatform(const SdlSettings& settings)
    : manifest_(settings.manifest),
      pictures_(settings.assets, manifest_ ? &*manifest_ : nullptr, system_,
                settings.first_pictures),
      window_(make_window(settings)),
      renderer_(*window_, pictures_),
      audio_(settings.assets, manifest_ ? &*manifest_ : nullptr, system_),
      frame_clock_(settings.frame_clock) {
    system_.debug(std::string("drawing with SDL's ") + renderer_.driver() + " renderer");
    if (!renderer_.subtracts_on_screen()) {
        system_.debug("this renderer cannot subtract on the screen; off-screen surfaces still do");
    }
}

std::vector<PointerEvent> SdlPlatform::pump_events() {
    std::vector<PointerEvent> events;
    events.swap(scripted_);
    if (renderer_.frames_shown() > 0) {
        // Not before: loading SDL's audio beside the GL driver's first drawing slows it.
        audio_.open();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handle_window(event.window);
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            renderer_.forget_textures();
        } else if (event.type == SDL_RENDER_TARGETS_RESET) {
            renderer_.redraw();
        } else if (const auto pointer = input_.translate(event)) {
            events.push_back(*pointer);
        }
    }
    return events;
}

void SdlPlatform::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            renderer_.redraw();
            break;
        default:
            break;
    }
}

std::int64_t SdlPlatform::micros(std::int64_t frame) const {
    if (frame_clock_) {
        return frame * 1'000'000 / 60;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

}  // namespace rt
