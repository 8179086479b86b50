// A colouring page on the real SDL platform, under each renderer: the snapshot tool paints
// a scripted stroke in a colour from the strip, across a tool button, and erases part of
// it; the picture shows the paint, the erased part, the button over the paint and the
// brushes' tips in the paint colour.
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

class ColouringSnapshot : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string stem =
            testing::TempDir() + "colouring_" + GetParam() + "_" + std::to_string(::getpid());
        script_file = stem + ".txt";
        picture_file = stem + ".png";
        std::ofstream(script_file) << script;
        const Outcome r =
            run_command(std::string("SDL_RENDER_DRIVER=") + GetParam() + " " + SNAPSHOT_PATH +
                        " rm_coloring_01 1 " + picture_file + " " + script_file);
        ASSERT_EQ(r.status, 0) << r.output;
        if (r.output.find(std::string("drawing with SDL's ") + GetParam() + " renderer") ==
            std::string::npos) {
            GTEST_SKIP() << "no " << GetParam() << " renderer here";
        }
        const rt::SdlOwned<SDL_Surface> loaded(IMG_Load(picture_file.c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    void TearDown() override {
        fs::remove(script_file);
        fs::remove(picture_file);
    }

    Uint32 pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xffffff;
    }

    std::string script_file;
    std::string picture_file;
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

}  // namespace
