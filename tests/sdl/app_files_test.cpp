// The app and the snapshot tool against the cooked files: a picture of the title room, and a
// clear refusal to start when a file is missing or broken.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "build_settings.h"
#include "runtime/sdl/sdl_handle.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run_command(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    Outcome result;
    std::array<char, 4096> buf{};
    while (pipe != nullptr && std::fgets(buf.data(), buf.size(), pipe) != nullptr) {
        result.output += buf.data();
    }
    result.status = pipe != nullptr ? pclose(pipe) : -1;
    return result;
}

std::string test_name() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(Snapshot, TheTitleRoomIsAFullPicture) {
    const std::string out = testing::TempDir() + test_name() + ".png";
    const Outcome r = run_command(std::string(SNAPSHOT_PATH) + " rm_title 10 " + out);
    ASSERT_EQ(r.status, 0) << r.output;
    const rt::SdlOwned<SDL_Surface> loaded(IMG_Load(out.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    const rt::SdlOwned<SDL_Surface> shot(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    std::set<Uint32> colours;
    for (int y = 0; y < shot->h; y += 8) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                          y * shot->pitch);
        for (int x = 0; x < shot->w; x += 8) {
            colours.insert(row[x]);
        }
    }
    EXPECT_GT(colours.size(), 50u) << "a drawn title has many colours, a blank one a few";
}

TEST(Snapshot, ARoomThatDoesNotExistIsRefused) {
    const Outcome r =
        run_command(std::string(SNAPSHOT_PATH) + " rm_nowhere 1 " + testing::TempDir() + "x.png");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("no room named rm_nowhere"), std::string::npos) << r.output;
}

class SnapshotSignal : public testing::TestWithParam<const char*> {};

TEST_P(SnapshotSignal, EndsTheToolWithoutAPicture) {
    const std::string script = testing::TempDir() + "forever_" + GetParam() + ".script";
    std::ofstream(script) << "run 100000000\n";  // far more frames than the test waits for
    const std::string out = testing::TempDir() + "forever_" + GetParam() + ".png";
    fs::remove(out);
    // The signal comes after a second; should the tool not end, it is killed 20 s later.
    const auto started = std::chrono::steady_clock::now();
    const Outcome r = run_command(std::string("timeout --preserve-status -k 20 -s ") + GetParam() +
                                  " 1 " + SNAPSHOT_PATH + " rm_title 1 " + out + " " + script);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.output;
    EXPECT_NE(r.output.find("snapshot: asked to stop in frame "), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Signals, SnapshotSignal, testing::Values("INT", "TERM"));

// A copy of the cooked folder (as links) with one file taken away or spoilt.
fs::path assets_with(const std::string& broken, const std::string& content) {
    const fs::path real = build_settings::asset_dir;
    const fs::path dir = fs::path(testing::TempDir()) / ("assets_" + test_name());
    fs::remove_all(dir);
    for (const char* kind : {"pictures", "sounds"}) {
        fs::create_directories(dir / kind);
        for (const auto& entry : fs::directory_iterator(real / kind)) {
            fs::create_symlink(entry.path(), dir / kind / entry.path().filename());
        }
    }
    fs::remove(dir / broken);
    if (!content.empty()) {
        std::ofstream(dir / broken) << content;
    }
    return dir;
}

struct BrokenFile {
    const char* name;
    const char* file;
    const char* content;  // "" for a missing file
    const char* said;
};

class AppStart : public testing::TestWithParam<BrokenFile> {};

TEST_P(AppStart, ABrokenCookedFileIsNamedAndTheAppDoesNotStart) {
    const BrokenFile& b = GetParam();
    const fs::path dir = assets_with(b.file, b.content);
    // Should the check let it through, the app would run on; the timeout ends it.
    const Outcome r =
        run_command("LN_ASSET_DIR=" + dir.string() +
                    " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 20 " + APP_PATH);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.output;
    EXPECT_NE(r.output.find((dir / b.file).string() + " " + b.said), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("drawing with"), std::string::npos) << "no window was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppStart,
    testing::Values(BrokenFile{"MissingSound", "sounds/snd_button.wav", "", "is missing"},
                    BrokenFile{"MissingPicture", "pictures/spr_title.png", "", "is missing"},
                    BrokenFile{"TextForAPicture", "pictures/spr_title.png",
                               "these words are not a picture at all", "is not a PNG picture"},
                    BrokenFile{"SoundCutShort", "sounds/snd_button.wav", "RIFF", "is cut short"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

TEST(AppStart, AnEmptyAssetFolderIsNamed) {
    const fs::path dir = fs::path(testing::TempDir()) / "assets_empty";
    fs::create_directories(dir);
    const Outcome r =
        run_command("LN_ASSET_DIR=" + dir.string() +
                    " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 20 " + APP_PATH);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.output;
    EXPECT_NE(r.output.find("missing or unreadable in " + dir.string()), std::string::npos)
        << r.output;
}

}  // namespace
