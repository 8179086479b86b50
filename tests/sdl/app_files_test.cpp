// The app and the snapshot tool against the cooked files: a picture of the title room, a
// clear refusal to start when a file is missing or spoilt, and a spoilt file found later
// named once and left out while the app goes on.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "runtime/asset_manifest.h"
#include "runtime/sdl/sdl_handle.h"
#include "tests/harness/run_command.h"
#include "tests/harness/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using harness::Outcome;
using harness::run_command;

// The running test's name, fit for a file name (a parameterised test's holds '/').
std::string test_name() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

TEST(Snapshot, TheTitleRoomIsAFullPicture) {
    const std::string out = harness::scratch_dir() + test_name() + ".png";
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
    const Outcome r = run_command(std::string(SNAPSHOT_PATH) + " rm_nowhere 1 " +
                                  harness::scratch_dir() + "x.png");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("no room named rm_nowhere"), std::string::npos) << r.output;
}

class SnapshotSignal : public testing::TestWithParam<const char*> {};

TEST_P(SnapshotSignal, EndsTheToolWithoutAPicture) {
    const std::string script = harness::scratch_dir() + "forever_" + GetParam() + ".script";
    std::ofstream(script) << "run 100000000\n";  // far more frames than the test waits for
    const std::string out = harness::scratch_dir() + "forever_" + GetParam() + ".png";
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

// The ways a cooked file can be spoilt after it was cooked.
enum class Damage {
    missing,
    cut_in_half,  // its header intact
    random_body,  // a valid header, then noise: the same size
    random_all,   // noise of the same size
    pipe,         // a named pipe in its place
    folder,       // a folder in its place
    huge,         // its bytes, then a hole up to 3 TB: a sparse file, which costs no disk
};

std::vector<unsigned char> bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A copy of the cooked folder (its files as links) with one file spoilt. When the manifest
// follows, it is rewritten to match the spoilt file, as if the cooker had written it so.
fs::path assets_with(const std::string& file, Damage damage, bool manifest_follows = false) {
    const fs::path real = build_settings::asset_dir;
    const fs::path dir = fs::path(harness::scratch_dir()) / ("assets_" + test_name());
    fs::remove_all(dir);
    for (const char* kind : {"pictures", "sounds"}) {
        fs::create_directories(dir / kind);
        for (const auto& entry : fs::directory_iterator(real / kind)) {
            fs::create_symlink(entry.path(), dir / kind / entry.path().filename());
        }
    }
    fs::copy_file(real / rt::manifest_file, dir / rt::manifest_file);
    std::vector<unsigned char> bytes = bytes_of(real / file);
    std::mt19937 noise(1);
    const auto scramble = [&](std::size_t from) {
        for (std::size_t i = from; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(noise());
    };
    fs::remove(dir / file);
    switch (damage) {
        case Damage::missing:
            break;
        case Damage::cut_in_half:
            bytes.resize(bytes.size() / 2);
            write_bytes(dir / file, bytes);
            break;
        case Damage::random_body:
            scramble(64);
            write_bytes(dir / file, bytes);
            break;
        case Damage::random_all:
            scramble(0);
            write_bytes(dir / file, bytes);
            break;
        case Damage::pipe:
            mkfifo((dir / file).c_str(), 0644);
            break;
        case Damage::folder:
            fs::create_directory(dir / file);
            break;
        case Damage::huge:
            write_bytes(dir / file, bytes);
            fs::resize_file(dir / file, 3'000'000'000'000);
            break;
    }
    if (manifest_follows) {
        std::ifstream in(dir / rt::manifest_file);
        rt::Manifest manifest = rt::parse_manifest(in).value();
        manifest[file] = {fs::file_size(dir / file), rt::checksum_of(bytes)};
        std::ofstream(dir / rt::manifest_file) << rt::manifest_text(manifest);
    }
    return dir;
}

std::string with_assets(const fs::path& dir) {
    return "LN_ASSET_DIR=" + dir.string() + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The first line of the output that names the file, or "".
std::string line_naming(const std::string& output, const std::string& file) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(file + " ") != std::string::npos) return line;
    }
    return "";
}

struct StartCase {
    const char* name;
    const char* file;
    Damage damage;
    const char* said;
    bool manifest_follows = false;
};

// The app refusing to start. Should it open its window after all, it is ended there and
// then; should its check hang, it is ended at a deadline far beyond a refusal's time (a
// fraction of a second, under the sanitizers too).
Outcome refusal_of(const fs::path& dir) {
    return run_command(with_assets(dir) + APP_PATH,
                       {.stop_at = "drawing with", .deadline = std::chrono::seconds(3)});
}

class AppStart : public testing::TestWithParam<StartCase> {};

// Found by the start-up check, which opens regular files only, never waits on a pipe and
// reads no file larger than the cooker writes.
TEST_P(AppStart, ASpoiltCookedFileIsNamedAndTheAppDoesNotStart) {
    const StartCase& c = GetParam();
    const fs::path dir = assets_with(c.file, c.damage, c.manifest_follows);
    const Outcome r = refusal_of(dir);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.output;
    EXPECT_NE(line_naming(r.output, (dir / c.file).string()).find(c.said), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("drawing with"), std::string::npos) << "no window was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppStart,
    testing::Values(
        StartCase{"MissingSound", "sounds/snd_button.wav", Damage::missing, "is missing"},
        StartCase{"MissingPicture", "pictures/spr_title.png", Damage::missing, "is missing"},
        StartCase{"MissingFrame", "pictures/spr_box_rm_main.3.png", Damage::missing, "is missing"},
        StartCase{"PictureCutInHalf", "pictures/spr_title.png", Damage::cut_in_half,
                  "bytes, not the "},
        StartCase{"SoundCutInHalf", "sounds/snd_button.wav", Damage::cut_in_half,
                  "bytes, not the "},
        // Cooked cut short: the manifest agrees, the recording's own header does not.
        StartCase{"ASoundCookedCutShort", "sounds/snd_button.wav", Damage::cut_in_half,
                  "is cut short or padded: its header says", true},
        StartCase{"NoiseForAPicture", "pictures/spr_title.png", Damage::random_all,
                  "is not a PNG picture"},
        StartCase{"NoiseForASound", "sounds/snd_button.wav", Damage::random_all,
                  "is not a WAV recording"},
        StartCase{"APipeForAPicture", "pictures/spr_title.png", Damage::pipe,
                  "is a named pipe, not a file"},
        StartCase{"AFolderForASound", "sounds/snd_button.wav", Damage::folder,
                  "is a folder, not a file"},
        // A valid header, then terabytes, which the manifest agrees with.
        StartCase{"AHugePicture", "pictures/spr_title.png", Damage::huge,
                  "bytes, more than the cooker writes for a picture, whose frame is at most "
                  "4096x4096",
                  true},
        StartCase{"AHugeManifest", rt::manifest_file, Damage::huge,
                  "bytes, more than the cooker writes for the manifest of the catalogue's files"}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

struct LateCase {
    const char* name;
    const char* file;
    Damage damage;
    bool manifest_follows;
    const char* room;    // the snapshot's room
    const char* script;  // what makes the app need the file, and need it again
    const char* said;
};

class AppRunsOn : public testing::TestWithParam<LateCase> {};

// Found only when the file is read, later: named once, left out, and the app goes on.
TEST_P(AppRunsOn, ASpoiltFileFoundLateIsNamedOnceAndLeftOut) {
    const LateCase& c = GetParam();
    const fs::path dir = assets_with(c.file, c.damage, c.manifest_follows);
    const std::string script = harness::scratch_dir() + test_name() + ".script";
    std::ofstream(script) << c.script;
    const std::string out = harness::scratch_dir() + test_name() + ".png";
    const Outcome r = run_command(with_assets(dir) + "timeout 60 " + SNAPSHOT_PATH + " " + c.room +
                                  " 1 " + out + " " + script);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.output;
    EXPECT_EQ(count_of(r.output, (dir / c.file).string() + " " + c.said), 1u) << r.output;
    EXPECT_TRUE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppRunsOn,
    testing::Values(
        // The title shown, then the main menu, then the title again.
        LateCase{"NoiseBehindAPictureHeader", "pictures/spr_title.png", Damage::random_body, false,
                 "rm_title", "at 3 goto rm_main\nat 6 goto rm_title\nrun 12\n",
                 "is damaged: its bytes differ from those it was cooked with; it is left out"},
        LateCase{"APictureCookedCutShort", "pictures/spr_title.png", Damage::cut_in_half, true,
                 "rm_title", "at 3 goto rm_main\nat 6 goto rm_title\nrun 12\n",
                 "cannot be decoded"},
        // Two taps on the main menu's first box: each plays snd_button and opens rm_sub1.
        LateCase{"NoiseBehindASoundHeader", "sounds/snd_button.wav", Damage::random_body, false,
                 "rm_main",
                 "at 5 press 960 540\nat 6 release\nat 10 goto rm_main\nat 15 press 960 540\n"
                 "at 16 release\nrun 20\n",
                 "is damaged: its bytes differ from those it was cooked with; it stays silent"}),
    [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

struct FolderCase {
    const char* name;
    const char* said;
};

class AssetFolder : public testing::TestWithParam<FolderCase> {};

// A folder that cannot hold the assets is one line, not one line a file.
TEST_P(AssetFolder, IsNamedInOneLine) {
    const fs::path dir = fs::path(harness::scratch_dir()) / ("folder_" + test_name());
    fs::remove_all(dir);
    const std::string name = GetParam().name;
    if (name == "Empty") {
        fs::create_directories(dir);
    } else if (name == "NotAFolder") {
        std::ofstream(dir) << "a file";
    } else if (name == "WithoutAManifest") {
        fs::create_directories(dir / "pictures");
    }
    const Outcome r = refusal_of(dir);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.output;
    EXPECT_EQ(count_of(r.output, "error:"), 1u) << r.output;
    EXPECT_NE(r.output.find(dir.string() + " " + GetParam().said), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Folders, AssetFolder,
                         testing::Values(FolderCase{"Empty", "is empty"},
                                         FolderCase{"Missing", "does not exist"},
                                         FolderCase{"NotAFolder", "is not a folder"},
                                         FolderCase{"WithoutAManifest", "has no manifest.txt"}),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return info.param.name;
                         });

}  // namespace
