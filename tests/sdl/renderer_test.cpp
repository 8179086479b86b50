// The SDL renderer drawn into an offscreen window and read back: the subtract blend on an
// off-screen surface, where mirrored and turned pictures land, and unchanged frames.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/sdl/sdl_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr rt::Colour red = rt::rgb(0xff0000);
constexpr rt::Colour blue = rt::rgb(0x0000ff);

// A 100 × 50 picture, its left half red and its right half blue, origin at the top left.
const rt::Picture halves{"spr_halves", 100, 50, 0, 0, 1, ""};

// Gives the same path each time within a process, so a second call writes the picture anew in the
// same folder and one removal clears it.
fs::path make_assets() {
    // ctest runs each case in its own process, side by side: one folder per process.
    const fs::path dir =
        fs::path(testing::TempDir()) / ("sdl_renderer_assets_" + std::to_string(::getpid()));
    fs::create_directories(dir / "pictures");
    rt::SdlOwned<SDL_Surface> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect left{0, 0, 50, 50};
    const SDL_Rect right{50, 0, 50, 50};
    SDL_FillRect(pixels.get(), &left, 0xffff0000);
    SDL_FillRect(pixels.get(), &right, 0xff0000ff);
    IMG_SavePNG(pixels.get(), (dir / "pictures" / "spr_halves.png").c_str());
    return dir;
}

class SdlRendererTest : public testing::TestWithParam<const char*> {
protected:
    // The variables are set before the platform is made, because SDL reads them when its video,
    // audio and renderer are started.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        platform.emplace(rt::SdlSettings{.assets = assets, .width = 1920, .height = 1080});
        // SDL may choose another driver when the one asked for is not available. The test is then
        // skipped, so that it does not pass under the wrong driver's name; TearDown still runs.
        if (std::string(r().driver()) != GetParam()) {
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        }
    }

    // Also runs after a test that has reset the platform itself, since resetting an empty optional
    // does nothing.
    void TearDown() override {
        shot.reset();
        platform.reset();
        fs::remove_all(assets);
    }

    rt::SdlRenderer& r() { return platform->sdl_renderer(); }

    // The first call reads the screen and later calls reuse that picture, so a test must finish
    // its drawing before it looks at any pixel. The alpha byte is masked off, leaving only the
    // colour to compare.
    rt::Colour pixel(int x, int y) {
        if (!shot) {
            shot = r().read_screen();
        }
        // The pitch counts bytes and may be more than four times the width, so the row is found
        // through a byte pointer before it is read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return rt::rgb(p & 0xffffff);
    }

    const fs::path assets = make_assets();
    std::optional<rt::SdlPlatform> platform;
    rt::SdlOwned<SDL_Surface> shot;
};

TEST_P(SdlRendererTest, SubtractingWhiteOnASurfaceLeavesItTransparent) {
    r().begin_frame();
    const rt::SurfaceId canvas = r().surface_create(200, 100);
    r().surface_set_target(canvas);
    r().surface_clear(canvas);
    r().fill_rect(0, 0, 200, 100, red, 1);
    r().set_blend(rt::BlendMode::subtract);
    // The surface is later drawn at (100, 100), so this circle's centre lands at (150, 150) on
    // screen. The pixel at x 125 is 25 from it, inside the radius of 30, and the one at y 185 is
    // 35 away, outside.
    r().fill_circle(50, 50, 30, rt::white, 1);
    r().set_blend(rt::BlendMode::normal);
    r().surface_reset_target();
    r().fill_rect(0, 0, 1920, 1080, blue, 1);
    r().draw_surface(canvas, 100, 100);
    r().end_frame(1920, 1080);

    EXPECT_EQ(pixel(150, 150), blue) << "the erased middle shows what lies under the surface";
    EXPECT_EQ(pixel(125, 150), blue);
    EXPECT_EQ(pixel(250, 150), red) << "beyond the circle the paint stays";
    EXPECT_EQ(pixel(150, 185), red);
    EXPECT_EQ(pixel(350, 150), blue) << "past the surface's edge";
}

TEST_P(SdlRendererTest, MirroredAndTurnedPicturesKeepTheirOrigin) {
    r().begin_frame();
    // Mirrored about its origin, the picture covers x 300 to 400 with the red half next to the
    // origin, so x 390 is red and x 310 blue.
    r().draw_picture(halves, 0, 400, 300, -1, 1, 0, rt::white, 1);  // reaches left of x 400
    // At 90 degrees the picture's width runs upwards from y 600 to 500 and its height to the right
    // from x 400 to 450. Red is the lower half, next to the origin.
    r().draw_picture(halves, 0, 400, 600, 1, 1, 90, rt::white, 1);  // turned to point up
    // Doubled, it covers x 1000 to 1200 and y 300 to 400, with the colours meeting at x 1100; y
    // 410 is already background.
    r().draw_picture(halves, 0, 1000, 300, 2, 2, 0, rt::white, 1);
    r().end_frame(1920, 1080);

    EXPECT_EQ(pixel(310, 325), blue);
    EXPECT_EQ(pixel(390, 325), red);
    EXPECT_EQ(pixel(410, 325), rt::white);
    EXPECT_EQ(pixel(425, 590), red);
    EXPECT_EQ(pixel(425, 510), blue);
    EXPECT_EQ(pixel(425, 610), rt::white);
    EXPECT_EQ(pixel(1090, 390), red);
    EXPECT_EQ(pixel(1110, 390), blue);
    EXPECT_EQ(pixel(1190, 410), rt::white);
}

TEST_P(SdlRendererTest, AnUnchangedFrameIsNotDrawnAgain) {
    const auto frame = [&](double x) {
        r().begin_frame();
        r().fill_rect(x, 0, x + 100, 100, red, 1);
        r().end_frame(1920, 1080);
    };
    frame(0);
    frame(0);
    EXPECT_EQ(r().frames_shown(), 1);
    EXPECT_EQ(r().frames_kept(), 1);
    // The moved rectangle makes the second frame shown. The redraw then forces the third, although
    // that frame equals the one before it and would otherwise be kept.
    frame(10);
    r().redraw();  // as when the window is uncovered
    frame(10);
    EXPECT_EQ(r().frames_shown(), 3);
    EXPECT_EQ(pixel(5, 50), rt::white);
    EXPECT_EQ(pixel(105, 50), red);
}

// Both frames give the same draw_surface call, so comparing the frame's own calls is not enough: a
// change in the surface's content must count too. The surface is not cleared in between, so the
// first circle stays beside the second.
TEST_P(SdlRendererTest, AStrokeAfterTheSurfaceWasShownAppears) {
    const rt::SurfaceId canvas = r().surface_create(400, 400);
    const auto frame = [&](double x) {
        r().surface_set_target(canvas);
        r().fill_circle(x, 200, 20, red, 1);
        r().surface_reset_target();
        r().begin_frame();
        r().draw_surface(canvas, 0, 0);
        r().end_frame(1920, 1080);
    };
    frame(100);
    frame(300);
    EXPECT_EQ(pixel(100, 200), red);
    EXPECT_EQ(pixel(300, 200), red);
    EXPECT_EQ(pixel(200, 200), rt::white);
}

TEST_P(SdlRendererTest, ASurfaceAndPicturesOutliveALostGpuDevice) {
    const rt::SurfaceId canvas = r().surface_create(100, 100);
    r().surface_set_target(canvas);
    r().fill_rect(0, 0, 100, 100, red, 1);
    r().surface_reset_target();
    const auto frame = [&] {
        r().begin_frame();
        r().draw_surface(canvas, 0, 0);
        r().draw_picture(halves, 0, 200, 0, 1, 1, 0, rt::white, 1);
        r().end_frame(1920, 1080);
    };
    frame();
    r().forget_textures();  // as on SDL_RENDER_DEVICE_RESET
    frame();
    EXPECT_TRUE(r().surface_exists(canvas));
    // The second frame repeats the first, which alone would let it be kept. It must be drawn all
    // the same once the textures are forgotten.
    EXPECT_EQ(r().frames_shown(), 2);
    EXPECT_EQ(pixel(50, 50), red);
    EXPECT_EQ(pixel(275, 25), blue);
}

TEST_P(SdlRendererTest, ShapesFarOffASurfaceLeaveItAsItWas) {
    const rt::SurfaceId canvas = r().surface_create(100, 100);
    r().surface_set_target(canvas);
    // These values do not fit a 32-bit integer, and 1e300 fits no integer type; converting such a
    // double is undefined in C++, so they have to be clipped or rejected beforehand. With the
    // negative value the rectangle's corners also come in reverse order.
    for (const double far : {1e10, -1e12, 1e300}) {
        r().fill_circle(far, 50, 30, blue, 1);
        r().fill_circle(far, far, far, blue, 1);
        r().fill_rect(far, far, 2 * far, 3 * far, blue, 1);
    }
    r().fill_circle(50, 50, 20, red, 1);
    r().surface_reset_target();
    r().begin_frame();
    r().draw_surface(canvas, 0, 0);
    r().end_frame(1920, 1080);
    EXPECT_EQ(pixel(50, 50), red);
    EXPECT_EQ(pixel(150, 50), rt::white);
}

TEST_P(SdlRendererTest, NoSurfaceIsLargerThanATextureMayBe) {
    // An id of 0 means that no surface was made. The limit holds for each side separately and is
    // itself still allowed.
    EXPECT_EQ(r().surface_create(rt::max_texture_side + 1, 10), 0);
    EXPECT_EQ(r().surface_create(10, rt::max_texture_side + 1), 0);
    EXPECT_NE(r().surface_create(rt::max_texture_side, 10), 0);
}

TEST_P(SdlRendererTest, APictureWhollyOutsideTheRoomNeedsNoTexture) {
    const auto frame = [&](double x) {
        r().begin_frame();
        r().draw_picture(halves, 0, x, 300, 1, 1, 0, rt::white, 1);
        r().end_frame(1920, 1080);
    };
    // The picture is 100 wide, so it ends at x -0.5 and no part of it reaches the room.
    frame(-100.5);  // ends left of the room
    EXPECT_EQ(platform->pictures().usage().texture_bytes, 0u);
    frame(1900);  // partly inside
    // Only 20 of the 100 columns are inside the room, yet the texture holds the whole frame, 20000
    // bytes.
    EXPECT_EQ(platform->pictures().usage().texture_bytes, 100u * 50 * 4);
    EXPECT_EQ(pixel(1910, 325), red);
}

// The pictures' textures belong to the window's renderer: they go before it does, not
// after (SDL frees a renderer's textures with it; freeing one again reads freed memory and
// names an invalid texture).
TEST_P(SdlRendererTest, ThePicturesTexturesGoBeforeTheirRenderer) {
    r().begin_frame();
    r().draw_picture(halves, 0, 200, 200, 1, 1, 0, rt::white, 1);
    r().end_frame(1920, 1080);
    ASSERT_GT(platform->pictures().usage().texture_bytes, 0u);
    // Clears earlier messages, so that whatever SDL reports afterwards comes from taking the
    // platform down.
    SDL_ClearError();
    platform.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST_P(SdlRendererTest, TheRoomIsLetterboxedAndThePointerIsInRoomUnits) {
    platform.reset();
    platform.emplace(rt::SdlSettings{.assets = make_assets(), .width = 1000, .height = 1000});
    // The room, 1920 × 1080, shown 1000 wide: 562.5 high between two bars of 218.75.
    r().begin_frame();
    r().fill_rect(0, 0, 1920, 1080, blue, 1);
    r().end_frame(1920, 1080);
    EXPECT_EQ(pixel(500, 100), rt::rgb(0x000000));
    EXPECT_EQ(pixel(500, 500), blue);
    EXPECT_EQ(pixel(500, 900), rt::rgb(0x000000));

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(&platform->window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 500;
    press.button.y = 500;
    SDL_PushEvent(&press);
    const std::vector<rt::PointerEvent> events = platform->pump_events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, rt::PointerEvent::Kind::press);
    // The scale is 1000 / 1920, so x 500 becomes 960, and y becomes (500 - 218.75) × 1.92 = 540.
    // One window pixel is 1.92 room units.
    EXPECT_NEAR(events[0].x, 960, 1);
    EXPECT_NEAR(events[0].y, 540, 1);
}

// This process's resident memory, in bytes.
double resident() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// The GL driver draws what it was given and lets it go, on SDL's offscreen driver too, whose
// frames nothing shows: otherwise each frame of a room that moves stays in memory.
TEST_P(SdlRendererTest, AMovingRoomTakesNoMoreMemoryTheLongerItIsShown) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps freed memory a while; resident memory says nothing";
#endif
    if (std::string(GetParam()) == "software") {
        GTEST_SKIP() << "SDL's software renderer draws each frame as it is given";
    }
    // A veil over the whole room, a little further on in each frame: every frame is drawn
    // and shown, none is kept.
    const auto frame = [&](int n) {
        r().begin_frame();
        r().fill_rect(n % 50 - 50, 0, 1920, 1080, red, 0.5);
        r().end_frame(1920, 1080);
    };
    int n = 0;
    for (; n < 50; ++n) frame(n);
    const double settled = resident();
    for (; n < 400; ++n) frame(n);
    EXPECT_EQ(r().frames_shown(), n);
    EXPECT_LT(resident() - settled, 2e6) << "bytes more after " << n << " frames";
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest, testing::Values("software", "opengl"));

}  // namespace
