// cook: makes every sound of the sound list and every picture of the picture list into the
// build tree, skipping what is already cooked from the same recipe.
//
//   cook --out DIR --emoji NOTO_PACKAGE --emoji-licence FILE
//
// writes DIR/sounds/NAME.wav, DIR/pictures/NAME.png (each with a .stamp beside it), the
// emoji artwork's licences into DIR/pictures and DIR/manifest.txt, the size and checksum of
// every cooked file.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <stdexcept>
#include <string>

#include "app/asset_lists.h"
#include "tools/cook/manifest.h"
#include "tools/cook/pictures.h"
#include "tools/cook/sounds.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path out;
    fs::path emoji;
    fs::path emoji_licence;
};

Options parse_options(int argc, char** argv) {
    std::map<std::string, std::string> values;
    for (int i = 1; i + 1 < argc; i += 2) values[argv[i]] = argv[i + 1];
    const auto need = [&](const std::string& name) {
        if (values.count(name) == 0 || argc % 2 == 0) {
            throw std::runtime_error(
                "usage: cook --out DIR --emoji NOTO_PACKAGE --emoji-licence FILE");
        }
        return fs::path(values[name]);
    };
    return {need("--out"), need("--emoji"), need("--emoji-licence")};
}

// The emoji artwork's licences travel with the pictures made from it.
void copy_licences(const Options& options, const fs::path& pictures) {
    const auto copy = [](const fs::path& from, const fs::path& to) {
        if (!fs::exists(from)) {
            throw std::runtime_error(
                "licence " + from.string() +
                " is missing; install the emoji package with tools/setup-debian.sh");
        }
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    };
    copy(options.emoji / "LICENSE", pictures / "LICENSE-svgmoji-noto");
    copy(options.emoji_licence, pictures / "LICENSE-noto-emoji");
}

void report(const char* what, const cook::Tally& tally, bool& failed) {
    std::printf("cook: %s: %d cooked, %d up to date\n", what, tally.cooked, tally.fresh);
    for (const std::string& failure : tally.failures) {
        std::fprintf(stderr, "cook: error: %s\n", failure.c_str());
        failed = true;
    }
}

int run(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const Options options = parse_options(argc, argv);
    const fs::path pictures = options.out / "pictures";
    bool failed = false;
    // The voice runs in a process of its own while the pictures are drawn.
    auto sounds = std::async(std::launch::async, [&] {
        return cook::cook_sounds(rooms::sound_list(), options.out / "sounds");
    });
    const cook::Tally drawn = cook::cook_pictures(rooms::picture_list(), pictures, options.emoji);
    report("sounds", sounds.get(), failed);
    report("pictures", drawn, failed);
    copy_licences(options, pictures);
    cook::write_manifest(options.out, rooms::picture_list(), rooms::sound_list());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("cook: done in %.1f s\n", took.count());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cook: error: %s\n", error.what());
        return 1;
    }
}
