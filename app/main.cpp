// little-numbers: the app in a window, on the SDL platform.
#include <chrono>
#include <exception>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/app_catalogue.h"
#include "runtime/game.h"
#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/frame_loop.h"
#include "runtime/sdl/sdl_platform.h"

namespace {

// What is made aside while the window opens.
struct Files {
    std::unique_ptr<const rt::Manifest> manifest;  // none when a file did not pass
    std::unique_ptr<const rt::GameTables> tables;
    std::unique_ptr<rt::PictureStore> pictures;  // decoding the first room's pictures
};

int run() {
    const auto launched = std::chrono::steady_clock::now();
    // SDL's video starts before any other thread does: X11's input method reads its compose
    // table a character at a time, and once a program has threads every read takes a lock,
    // which made the start about 6 ms longer.
    std::optional<rt::SdlVideo> video;
    try {
        video.emplace();
    } catch (const std::runtime_error&) {
        // The platform starts it again, and says why it cannot, once the files have passed.
    }
    const std::filesystem::path assets = rt::asset_dir();
    rt::SdlSettings settings{.assets = assets};
    rt::DesktopSystem log;
    // The catalogue is made and the cooked files looked at aside, the game's tables worked
    // out meanwhile, and the first room's pictures decoded once the files pass, while the
    // GL driver loads here for a window that stays hidden until then.
    std::future<Files> made = std::async(std::launch::async, [&] {
        Files files;
        const auto catalogue = std::make_shared<const rt::Catalogue>(rooms::app_catalogue());
        std::future<std::unique_ptr<const rt::GameTables>> tables =
            std::async(std::launch::async,
                       [catalogue] { return std::make_unique<const rt::GameTables>(catalogue); });
        files.manifest = rt::asset_files_ready(*catalogue, assets, log);
        if (files.manifest) {
            files.tables = tables.get();
            files.pictures = std::make_unique<rt::PictureStore>(
                assets, files.manifest.get(), log, rt::first_room_pictures(*files.tables));
        }
        return files;
    });
    if (video) {
        try {
            settings.screen =
                std::make_unique<rt::SdlScreen>(settings.title, settings.width, settings.height);
        } catch (const std::runtime_error&) {
            // Tried again, and told, by the platform, as above.
        }
    }
    Files files = made.get();
    if (!files.manifest) {
        return 1;
    }
    settings.manifest = std::move(files.manifest);
    settings.pictures = std::move(files.pictures);
    rt::SdlPlatform platform(std::move(settings));
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    rt::Game game(std::move(files.tables), platform, seed);
    game.start();
    game.step_frame(platform.pump_events());
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - launched;
    platform.system().debug("first frame shown after " + std::to_string(took.count()) + " ms");
    rt::run_frames(game, platform);
    return 0;
}

}  // namespace

int main() {
    try {
        return run();
    } catch (const std::exception& error) {
        std::cerr << rt::DesktopSystem::prefix << "error: " << error.what() << '\n';
        return 1;
    }
}
