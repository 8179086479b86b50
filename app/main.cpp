// little-numbers: the app in a window, on the SDL platform.
#include <chrono>
#include <exception>
#include <future>
#include <iostream>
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
    rt::Catalogue catalogue;
    std::future<std::vector<rt::Picture>> first_pictures;
    // The catalogue is made and the cooked files looked at aside, the first room's pictures
    // found meanwhile, while SDL's video starts here; no window opens before the files pass.
    std::future<std::optional<rt::Manifest>> checked = std::async(std::launch::async, [&] {
        catalogue = rooms::app_catalogue();
        first_pictures = std::async(std::launch::async,
                                    [&catalogue] { return rt::first_room_pictures(catalogue); });
        return rt::asset_files_ready(catalogue, assets, log);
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
    rt::SdlPlatform platform({.assets = assets,
                              .manifest = std::move(manifest),
                              .first_pictures = first_pictures.get()});
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    rt::Game game(std::move(catalogue), platform, seed);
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
