// The app makes its screen while its files are checked: the window stays hidden until the
// platform, made once they have passed, shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "runtime/sdl/sdl_platform.h"

namespace {

TEST(SdlScreen, ItsWindowIsHiddenUntilThePlatformShowsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto screen = std::make_unique<rt::SdlScreen>("screen test", 64, 64);
    SDL_Window* window = &screen->window();
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN, 0u);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN, 0u);

    rt::SdlPlatform platform({.assets = testing::TempDir(), .screen = std::move(screen)});
    EXPECT_EQ(&platform.window(), window);
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN, 0u);
}

}  // namespace
