// bare_window [WIDTH HEIGHT [once]]: the least an SDL program does to show a frame in a
// window, as a yardstick for the app's start-up and memory. Writes "first frame shown" to
// stderr once it has, then waits to be closed, or with "once" ends there. The window is
// 1280 × 720 unless given.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int width = argc >= 3 ? std::atoi(argv[1]) : 1280;
    const int height = argc >= 3 ? std::atoi(argv[2]) : 720;
    const bool once = argc >= 4 && std::string(argv[3]) == "once";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "bare_window: first frame shown\n");
    SDL_Event event;
    while (!once && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
