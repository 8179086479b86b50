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

int run() {
    const auto launched = std::chrono::steady_clock::now();
    const std::filesystem::path assets = rt::asset_dir();
    rt::DesktopSystem log;
    std::future<std::unique_ptr<const rt::GameTables>> tables;
    // The catalogue is made and the cooked files looked at aside, the game's tables worked out
    // meanwhile, while SDL's video starts here; no window opens before the files pass.
    std::future<std::optional<rt::Manifest>> checked = std::async(std::launch::async, [&] {
        const auto catalogue = std::make_shared<const rt::Catalogue>(rooms::app_catalogue());
        tables = std::async(std::launch::async, [catalogue] {
            return std::make_unique<const rt::GameTables>(catalogue);
        });
        return rt::asset_files_ready(*catalogue, assets, log);
    });
    std::optional<rt::SdlVideo> video;
    try {
        video.emplace();
    } catch (const std::runtime_error&) {
        // The platform starts it again, and says why it cannot, once the files have passed.
    }
    std::optional<rt::Manifest> manifest = checked.get();
    if (!manifest) {
        return 1;
    }
    std::unique_ptr<const rt::GameTables> made = tables.get();
    rt::SdlPlatform platform({.assets = assets,
                              .manifest = std::move(manifest),
                              .first_pictures = rt::first_room_pictures(*made)});
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    rt::Game game(std::move(made), platform, seed);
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
