// The desktop's system services: an address reaches the launcher as one argument, however it
// is written, and a shared text lands on the clipboard.
#include "runtime/system/desktop_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/sdl/sdl_platform.h"
#include "tests/harness/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open that writes how many arguments it got, then each on a line.
fs::path fake_launcher() {
    const fs::path dir = fs::path(harness::scratch_dir()) / "fake_launcher";
    fs::create_directories(dir);
    std::ofstream(dir / "xdg-open")
        << "#!/bin/sh\n"
           "{ echo $#; for a in \"$@\"; do echo \"$a\"; done; } > \""
        << (dir / "seen.tmp").string() << "\"\n"
        << "mv \"" << (dir / "seen.tmp").string() << "\" \"" << (dir / "seen").string() << "\"\n";
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    fs::remove(dir / "seen");
    return dir;
}

std::string wait_for(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopSystem, AnAddressIsOneArgumentOfTheLauncherAndNoShellReadsIt) {
    const fs::path dir = fake_launcher();
    setenv("PATH", (dir.string() + ":" + std::getenv("PATH")).c_str(), 1);
    const std::string address =
        "https://example.org/a b?hl=en&x=$(touch " + (dir / "ran").string() + ");'\"";
    rt::DesktopSystem().open_url(address);
    EXPECT_EQ(wait_for(dir / "seen"), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(dir / "ran"));
}

TEST(DesktopSystem, ASharedTextGoesToTheClipboard) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const rt::SdlVideo video;
    rt::DesktopSystem().share("https://example.org/app");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "https://example.org/app");
    SDL_free(text);
}

}  // namespace
