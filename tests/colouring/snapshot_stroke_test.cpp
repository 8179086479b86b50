// A colouring page on the real SDL platform, under each renderer: the snapshot tool paints
// a scripted stroke in a colour from the strip, across a tool button, and erases part of
// it; the picture shows the paint, the erased part, the button over the paint and the
// brushes' tips in the paint colour. A frame that erases draws the rest of the page as one
// that never did.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "colouring/palette.h"
#include "runtime/sdl/sdl_handle.h"
#include "tests/harness/run_command.h"

namespace {

namespace fs = std::filesystem;

// Frames are the app's: the page starts at the end of frame 1.
constexpr const char* script = R"(seed 1
at 5 press 1835 1000         # the strip up by 1800 in two holds
at 6 move 1835 100
at 7 release
at 9 press 1835 1000
at 10 move 1835 100
at 11 release
at 12 press 1835 800         # a tap on cell 17 (2550 to 2700, less 1800)
at 13 release
at 15 press 280 300          # paint along y 300
at 16 move 470 300
at 17 release
at 19 press 300 400          # paint across the medium brush and past the left edge
at 20 move -20 400
at 21 release
at 23 press 100 700          # the eraser
at 24 release
at 26 press 380 250          # an erased band down through the painted line
at 27 move 380 350
at 28 release
run 32
)";

using harness::Outcome;
using harness::run_command;

// The page as the window shows it at the last frame of a script, under the renderer the test
// names, into `shot`; the test is skipped where that renderer is not to be had.
class PageSnapshot : public testing::TestWithParam<const char*> {
protected:
    void take(const std::string& script, const std::string& name, rt::SdlOwned<SDL_Surface>& shot) {
        const std::string stem = testing::TempDir() + "colouring_" + name + "_" + GetParam() + "_" +
                                 std::to_string(::getpid());
        const std::string script_file = stem + ".txt";
        const std::string picture_file = stem + ".png";
        std::ofstream(script_file) << script;
        const Outcome r =
            run_command(std::string("SDL_RENDER_DRIVER=") + GetParam() + " " + SNAPSHOT_PATH +
                        " rm_coloring_01 1 " + picture_file + " " + script_file);
        const rt::SdlOwned<SDL_Surface> loaded(IMG_Load(picture_file.c_str()));
        fs::remove(script_file);
        fs::remove(picture_file);
        ASSERT_EQ(r.status, 0) << r.output;
        if (r.output.find(std::string("drawing with SDL's ") + GetParam() + " renderer") ==
            std::string::npos) {
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        }
        ASSERT_TRUE(loaded) << IMG_GetError();
        shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    static Uint32 pixel(const SDL_Surface& shot, int x, int y) {
        const auto* row = static_cast<const Uint8*>(shot.pixels) + y * shot.pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xffffff;
    }
};

class ColouringSnapshot : public PageSnapshot {
protected:
    void SetUp() override { take(script, "stroke", shot); }

    Uint32 pixel(int x, int y) const { return PageSnapshot::pixel(*shot, x, y); }

    rt::SdlOwned<SDL_Surface> shot;
};

constexpr Uint32 rgb(rt::Colour c) {
    return Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
}
constexpr Uint32 paint = rgb(colouring::brushcolors[17]);
constexpr Uint32 white = 0xffffff;

TEST_P(ColouringSnapshot, TheStrokeItsErasedPartAndTheToolsOverIt) {
    EXPECT_EQ(pixel(300, 300), paint);
    EXPECT_EQ(pixel(450, 300), paint);
    EXPECT_EQ(pixel(300, 314), paint) << "the medium brush's radius";
    EXPECT_EQ(pixel(300, 318), white);
    EXPECT_EQ(pixel(380, 300), white) << "erased";
    EXPECT_EQ(pixel(380, 250), white);
    EXPECT_EQ(pixel(270, 400), paint) << "the stroke beside the medium brush";
    EXPECT_NE(pixel(60, 400), paint) << "the brush stands in front of the paint under it";
    EXPECT_NE(pixel(60, 400), white);

    // The tips of the brushes show the paint colour; the eraser stands out.
    int tip = 0;
    for (int y = 385; y <= 415; ++y) {
        for (int x = 140; x <= 200; ++x) tip += pixel(x, y) == paint;
    }
    EXPECT_GT(tip, 61 * 31 / 3);
    EXPECT_EQ(pixel(1900, 100), rgb(colouring::brushcolors[12])) << "the strip as it was left";
}

INSTANTIATE_TEST_SUITE_P(Renderers, ColouringSnapshot, testing::Values("software", "opengl"));

// A frame in which the eraser erases: outside the erased band the page looks as one that was
// never erased, the outline, the tools and the page buttons included, so the blending is
// normal again after the eraser's stroke.
constexpr const char* eraser_chosen = R"(seed 1
at 5 press 300 500           # a line along y 500
at 6 move 700 500
at 7 release
at 9 press 100 700           # the eraser
at 10 release
)";
constexpr const char* erasing = R"(at 12 press 450 500          # erasing from x 450 to 550
at 13 move 550 500
)";
constexpr int erased_left = 450 - 16;  // the medium brush's radius of 16 about the band
constexpr int erased_right = 550 + 16;
constexpr int erased_top = 500 - 16;
constexpr int erased_bottom = 500 + 16;

using ErasingFrame = PageSnapshot;

TEST_P(ErasingFrame, LeavesThePageOutsideTheErasedBandAsIfNeverErased) {
    rt::SdlOwned<SDL_Surface> erased;
    rt::SdlOwned<SDL_Surface> never_erased;
    ASSERT_NO_FATAL_FAILURE(
        take(std::string(eraser_chosen) + erasing + "run 13\n", "erased", erased));
    if (IsSkipped()) {
        return;
    }
    ASSERT_NO_FATAL_FAILURE(take(std::string(eraser_chosen) + "run 13\n", "never", never_erased));
    ASSERT_NE(pixel(*erased, 500, 500), pixel(*never_erased, 500, 500)) << "the band is erased";
    int differing = 0;
    std::string first;
    for (int y = 0; y < erased->h; ++y) {
        for (int x = 0; x < erased->w; ++x) {
            const bool in_band =
                x >= erased_left && x <= erased_right && y >= erased_top && y <= erased_bottom;
            if (!in_band && pixel(*erased, x, y) != pixel(*never_erased, x, y)) {
                if (differing++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
            }
        }
    }
    EXPECT_EQ(differing, 0) << "the first at (" << first << ")";
}

INSTANTIATE_TEST_SUITE_P(Renderers, ErasingFrame, testing::Values("software", "opengl"));

}  // namespace
