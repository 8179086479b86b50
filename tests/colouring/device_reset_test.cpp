// The pad on the real SDL platform, under each renderer: when the GPU drops everything it
// held (SDL's device reset), the painting stays, for the canvas lives in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/app_catalogue.h"
#include "colouring/notepad.h"
#include "colouring/palette.h"
#include "runtime/game.h"
#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/sdl_platform.h"

namespace {

// Runs once for each renderer name given as the parameter, with the real platform and game in
// place of the simulator.
class PadOnSdl : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The variables must be set before the platform is built, because SDL reads them when it
        // starts. The final 1 overrides values already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        platform.emplace(rt::SdlSettings{
            .assets = rt::asset_dir(), .width = 1920, .height = 1080, .frame_clock = true});
        // If SDL settled on another renderer, the test would not exercise the one it is named for.
        // Skipping returns from here before the game is built.
        if (std::string(platform->sdl_renderer().driver()) != GetParam()) {
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        }
        game.emplace(rooms::app_catalogue(), *platform, 1);
        game->start();
        game->goto_room("rm_coloring_01");
        step();
    }
    void TearDown() override {
        // The game was given a reference to the platform, so it goes first. After a skip the game
        // is empty and the reset does nothing.
        game.reset();
        platform.reset();
    }

    void step(std::vector<rt::PointerEvent> input = {}) {
        for (const rt::PointerEvent& e : input) platform->queue(e);
        // The events queued above are pumped in the same call, so they act in this very frame.
        game->step_frame(platform->pump_events());
    }
    rt::Colour pixel(int x, int y) {
        const rt::SdlOwned<SDL_Surface> shot = platform->sdl_renderer().read_screen();
        // The pitch is in bytes, so the row is found with a byte pointer and only then read as
        // 32-bit pixels. The mask drops the top byte, leaving the colour.
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        return rt::rgb(reinterpret_cast<const Uint32*>(row)[x] & 0xffffff);
    }

    // Optional, so that it can be built after the environment is set. It is declared before the
    // game and so outlives it.
    std::optional<rt::SdlPlatform> platform;
    std::optional<rt::Game> game;
};

TEST_P(PadOnSdl, ThePaintingOutlivesALostGpuDevice) {
    using Kind = rt::PointerEvent::Kind;
    // Between the tools and the page's outline.
    step({{Kind::press, 280, 300}});
    step({{Kind::move, 470, 300}});
    step({{Kind::release, 470, 300}});
    const auto& pad = dynamic_cast<const colouring::Notepad&>(*game->nth("obj_notepad", 0));
    const rt::SurfaceId canvas = pad.canvas();
    // The pixel is on the stroke from x 280 to 470. This shows that the paint was on the screen
    // before the reset.
    ASSERT_EQ(pixel(400, 300), colouring::brushcolors[0]);

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // SDL copies the event into its queue, and the next step takes it out.
    SDL_PushEvent(&reset);
    step();
    EXPECT_EQ(pad.canvas(), canvas) << "the same canvas, not a blank new one";
    // Read from the screen and not from the canvas, so it also proves that the canvas is drawn
    // again after the reset.
    EXPECT_EQ(pixel(400, 300), colouring::brushcolors[0]);
    EXPECT_EQ(pixel(400, 700), rt::white);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PadOnSdl, testing::Values("software", "opengl"));

}  // namespace
