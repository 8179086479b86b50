#pragma once

#include <SDL.h>

#include <memory>

namespace rt {

// SDL objects owned by one C++ object, freed with the call SDL gives for each kind.
struct SdlFree {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlFree>;

}  // namespace rt
