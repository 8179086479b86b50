/*
 * Starts SDL's video, opens a hidden window and makes its renderer, throwing std::runtime_error
 * with SDL's message when a step fails.
 */
#include "runtime/sdl/sdl_screen.h"

#include <stdexcept>

namespace rt {

namespace {

SDL_Window* make_window(const std::string& title, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    return window;
}

SDL_Renderer* make_renderer(SDL_Window& window) {
    // Pictures are shown at other sizes than they were cooked at; smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Null here is not yet a failure: the software renderer is tried next, and the error reported
    // is that second attempt's.
    SDL_Renderer* r = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    if (r == nullptr) {
        r = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    return r;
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

// Members are built in declaration order, so video_ has run SDL_Init before make_window needs it;
// they go in reverse, SDL_Quit last.
SdlScreen::SdlScreen(const std::string& title, int width, int height)
    : window_(make_window(title, width, height)), renderer_(make_renderer(*window_)) {}

}  // namespace rt
