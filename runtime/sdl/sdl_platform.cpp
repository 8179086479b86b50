/*
 * Assembles the desktop platform from its settings, then turns SDL's event queue into pointer
 * events for the game. Window and device events are absorbed here, ending as a quit flag or as
 * calls on the renderer.
 */
#include "runtime/sdl/sdl_platform.h"

#include <stdexcept>

namespace rt {

// Members are initialised in the order the class declares them: manifest_ and system_ must come
// before pictures_, which may be built on both, and screen_ before renderer_, which draws through
// it.
SdlPlatform::SdlPlatform(SdlSettings settings)
    : manifest_(std::move(settings.manifest)),
      pictures_(settings.pictures
                    ? std::move(settings.pictures)
                    : std::make_unique<PictureStore>(settings.assets, manifest_.get(), system_,
                                                     settings.first_pictures)),
      screen_(settings.screen
                  ? std::move(settings.screen)
                  : std::make_unique<SdlScreen>(settings.title, settings.width, settings.height)),
      renderer_(screen_->renderer(), *pictures_),
      audio_(settings.assets, manifest_.get(), system_),
      frame_clock_(settings.frame_clock) {
    screen_->show();
    system_.debug(std::string("drawing with SDL's ") + renderer_.driver() + " renderer");
    if (!renderer_.subtracts_on_screen()) {
        system_.debug("this renderer cannot subtract on the screen; off-screen surfaces still do");
    }
}

std::vector<PointerEvent> SdlPlatform::pump_events() {
    std::vector<PointerEvent> events;
    // The swap empties scripted_, so each scripted event is delivered once.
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
            // The renderer's end_frame presents nothing when the draw list is unchanged, so a
            // still room would not be drawn again after these events without this.
            renderer_.redraw();
            break;
        default:
            break;
    }
}

std::int64_t SdlPlatform::micros(std::int64_t frame) const {
    if (frame_clock_) {
        // Multiplying before dividing keeps the rounding from adding up: frame 1 gives 16666, and
        // frame 3 gives 50000, not 49998.
        return frame * 1'000'000 / 60;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
}

}  // namespace rt
