// The pictures of the room held and no others: a frame a texture, frames made ready ahead,
// pictures let go at a room change, and a spoilt file named once and left out.
#include "runtime/sdl/picture_store.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "runtime/sdl/asset_files.h"
#include "tests/sdl/kept_log.h"

namespace {

namespace fs = std::filesystem;

using sdl_test::KeptLog;

const rt::Picture one{"pic_one", 40, 30, 0, 0, 1, ""};
const rt::Picture three{"pic_three", 50, 20, 0, 0, 3, ""};
const rt::Picture spoilt{"pic_spoilt", 10, 10, 0, 0, 1, ""};
// More frames than the workers can take up before the next room change.
const rt::Picture many{"pic_many", 300, 300, 0, 0, 24, ""};

// The size of one frame at four bytes a pixel, so pic_one gives 40 × 30 × 4 = 4800 and pic_three
// 50 × 20 × 4 = 4000. The frame count is left out, so a test multiplies by the frames it loaded.
constexpr std::size_t bytes_of(const rt::Picture& p) {
    return static_cast<std::size_t>(p.width) * p.height * 4;
}

class Store : public testing::Test {
protected:
    Store() {
        // ctest runs each case in its own process, side by side: one folder per process.
        fs::create_directories(dir / "pictures");
        for (const rt::Picture* p : {&one, &three, &spoilt}) {
            write(*p);
        }
        manifest[rt::picture_path(spoilt, 0)].checksum ^= 1;  // its bytes are not those cooked
    }
    ~Store() override { fs::remove_all(dir); }

    // The picture's frames as cooked files, each of its own shade.
    void write(const rt::Picture& p) {
        for (int k = 0; k < p.frames; ++k) {
            const rt::SdlOwned<SDL_Surface> pixels(
                SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32));
            SDL_FillRect(pixels.get(), nullptr, 0xff000000u | static_cast<Uint32>(k * 0x40));
            const fs::path file = rt::picture_file(dir, p, k);
            IMG_SavePNG(pixels.get(), file.c_str());
            std::ifstream in(file, std::ios::binary);
            const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
            manifest[rt::picture_path(p, k)] = {bytes.size(), rt::checksum_of(bytes)};
        }
    }

    SDL_Texture* texture(const rt::Picture& p, int frame) {
        return store.texture(*renderer, p, frame);
    }

    const fs::path dir =
        fs::path(testing::TempDir()) / ("picture_store_" + std::to_string(::getpid()));
    rt::Manifest manifest;
    KeptLog log;
    const rt::SdlOwned<SDL_Surface> screen{
        SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888)};
    const rt::SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    // Declared last because it is built from the folder, the manifest and the log. Members are
    // destroyed in reverse order, so the store also goes before the renderer whose textures it
    // made, and the renderer before the surface it draws on.
    rt::PictureStore store{dir, &manifest, log};
};

TEST_F(Store, EachFrameIsATextureOfTheFramesSize) {
    store.hold({&three});
    SDL_Texture* second = texture(three, 1);
    ASSERT_NE(second, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(second, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, three.width);
    EXPECT_EQ(h, three.height);
    // Frame 4 of three is 4 mod 3 = 1, so the same texture must come back rather than a second
    // copy.
    EXPECT_EQ(texture(three, 4), second) << "a frame past the last wraps around";
    EXPECT_NE(texture(three, 0), second);
}

TEST_F(Store, WhatTheRoomNoLongerHoldsIsLetGo) {
    store.hold({&one, &three});
    for (int k = 0; k < 3; ++k) texture(three, k);
    texture(one, 0);
    EXPECT_EQ(store.usage().pictures, 2);
    // One frame of pic_one and three of pic_three make 4800 + 12000 = 16800 bytes; after the next
    // hold only the 12000 remain.
    EXPECT_EQ(store.usage().texture_bytes, bytes_of(one) + 3 * bytes_of(three));
    EXPECT_EQ(store.usage().pixel_bytes, 0u) << "pixels go once their texture is made";
    store.hold({&three});
    EXPECT_EQ(store.usage().pictures, 1);
    EXPECT_EQ(store.usage().texture_bytes, 3 * bytes_of(three));
}

TEST_F(Store, HeldFramesAreMadeReadyAheadOfTheirDrawing) {
    store.hold({&one, &three});
    // The deadline is far enough off that time should not cut the work short, so one call has to
    // make all four frames ready without any being drawn.
    store.prepare(*renderer, std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_EQ(store.usage().texture_bytes, bytes_of(one) + 3 * bytes_of(three));
    EXPECT_EQ(store.usage().pixel_bytes, 0u);
}

TEST_F(Store, PixelsForSurfacesAreKeptWithTheTexture) {
    store.hold({&three});
    // Pixels asked for here, before the texture is made, must outlive its making, whereas those
    // loaded only for a texture are dropped. The equal pointer below shows that the surface was
    // not replaced.
    const SDL_Surface* pixels = store.pixels(three, 2);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, three.width);
    texture(three, 2);
    EXPECT_EQ(store.pixels(three, 2), pixels);
}

TEST_F(Store, ASpoiltFileIsNamedOnceAndDrawsNothing) {
    store.hold({&spoilt, &one});
    EXPECT_EQ(texture(spoilt, 0), nullptr);
    EXPECT_NE(texture(one, 0), nullptr) << "the others are drawn";
    store.hold({&one});
    // The hold before this one let pic_spoilt go. What is known of the bad file has to survive
    // that, or it would be logged a second time here.
    store.hold({&spoilt});  // held again in a later room
    EXPECT_EQ(texture(spoilt, 0), nullptr);
    EXPECT_EQ(store.pixels(spoilt, 0), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "error: picture pic_spoilt: " + rt::picture_file(dir, spoilt, 0).string() +
                  " is damaged: its bytes differ from those it was cooked with; it "
                  "is left out");
}

// Runs the scenario in a child process and waits for it at most `deadline`, so that a
// scenario that hangs fails its test instead of holding up the suite. The scenario tells
// of a fault by its exit status.
testing::AssertionResult finishes_within(std::chrono::milliseconds deadline,
                                         const std::function<int()>& scenario) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Ended at once: the parent's objects, whose threads the child lacks, are left be.
        ::_exit(scenario());
    }
    if (child < 0) {
        return testing::AssertionFailure() << "cannot fork";
    }
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return testing::AssertionFailure()
                   << "still running after " << deadline.count() << " ms: it hangs";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return testing::AssertionFailure() << "ended with status " << status;
    }
    return testing::AssertionSuccess();
}

// A room left before its pictures were decoded, and entered again: the frames dropped on
// the way are decoded anew, none waited for as if still on its way.
TEST_F(Store, ARoomEnteredAgainBeforeItsPicturesCameGetsThemAll) {
    write(many);
    EXPECT_TRUE(finishes_within(std::chrono::seconds(5), [&] {
        rt::PictureStore fresh{dir, &manifest, log};
        fresh.hold({&many});
        fresh.hold({&one});
        fresh.hold({&many});
        for (int k = 0; k < many.frames; ++k) {
            if (fresh.pixels(many, k) == nullptr) {
                return 1;
            }
        }
        return 0;
    }));
}

TEST_F(Store, APictureDrawnThatTheRoomDoesNotHoldIsLoadedThere) {
    store.hold({&one});
    EXPECT_NE(texture(three, 0), nullptr);
    // Holding the same list again still drops pic_three, which was loaded by being drawn and was
    // never in the list.
    store.hold({&one});
    EXPECT_EQ(store.usage().pictures, 1);
}

}  // namespace
