// snapshot ROOM FRAME OUT.png [SCRIPT]: runs the app on SDL's offscreen driver from its first
// room, asks for ROOM at the start (as a script's goto would), runs to frame FRAME of that
// room, and writes what the 1920 × 1080 window shows. A script (the replay tool's format)
// adds pointer input and room changes at app frames; the picture is taken no earlier than
// its last frame. `snapshot --rooms` prints every room's name in the room order. Time is counted in
// frames and the seed is the script's or 1, so the same arguments give the same picture.
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/app_catalogue.h"
#include "runtime/game.h"
#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/sdl_platform.h"
#include "tools/script/script.h"

namespace {

struct Request {
    std::string room;
    std::int64_t frame = 1;
    std::string out;
    script::Script script;
};

// Notes the app frame in which the asked-for room last started, and any invalid request.
class RoomWatch final : public rt::Trace {
public:
    explicit RoomWatch(std::string room) : room_(std::move(room)) {}
    void record(rt::TraceEvent e) override {
        if (e.kind == "room" && e.text == room_) {
            started_ = e.frame;
        } else if (e.kind == "error") {
            errors_.push_back(e.text);
        }
    }
    std::int64_t started() const { return started_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string room_;
    std::int64_t started_ = -1;
    std::vector<std::string> errors_;
};

void feed(rt::Game& game, rt::SdlPlatform& platform, const script::Action& a, double& x,
          double& y) {
    using Kind = script::Action::Kind;
    switch (a.kind) {
        case Kind::press:
        case Kind::move:
            x = a.x;
            y = a.y;
            platform.queue({a.kind == Kind::press ? rt::PointerEvent::Kind::press
                                                  : rt::PointerEvent::Kind::move,
                            x, y});
            break;
        case Kind::release:  // the finger lifts where it last was
            platform.queue({rt::PointerEvent::Kind::release, x, y});
            break;
        case Kind::go_to:
            game.goto_room(a.name);
            break;
        case Kind::dump:
            break;
    }
}

int run(const Request& r) {
    const auto catalogue = std::make_shared<const rt::Catalogue>(rooms::app_catalogue());
    rt::DesktopSystem log;
    const std::filesystem::path assets = rt::asset_dir();
    std::unique_ptr<const rt::Manifest> manifest = rt::asset_files_ready(*catalogue, assets, log);
    if (!manifest) {
        return 1;
    }
    if (std::ranges::none_of(catalogue->rooms,
                             [&](const rt::RoomDef& d) { return d.name == r.room; })) {
        std::cerr << "snapshot: no room named " << r.room << "\n";
        return 2;
    }
    auto tables = std::make_unique<const rt::GameTables>(catalogue);
    rt::SdlPlatform platform({.assets = assets,
                              .manifest = std::move(manifest),
                              .width = 1920,
                              .height = 1080,
                              .first_pictures = rt::first_room_pictures(*tables),
                              .frame_clock = true});
    RoomWatch watch(r.room);
    rt::Game game(std::move(tables), platform, r.script.seed.value_or(1), &watch);
    game.start();
    game.goto_room(r.room);
    double x = 0;
    double y = 0;
    std::size_t next = 0;
    const auto due = [&] { return std::max(watch.started() + r.frame, r.script.run_to); };
    while (watch.started() < 0 || game.frame() < due()) {
        // SDL turns SIGINT and SIGTERM into a request to quit, seen as the frame's events
        // are pumped.
        if (platform.quit_requested()) {
            std::cerr << "snapshot: asked to stop in frame " << game.frame()
                      << "; no picture written\n";
            return 1;
        }
        if (game.ended() || !watch.errors().empty()) {
            std::cerr << "snapshot: the app "
                      << (game.ended() ? "ended" : "reported: " + watch.errors().front())
                      << " before frame " << r.frame << " of " << r.room << "\n";
            return 1;
        }
        // Pointer input goes to the frame it is for; a goto is asked for within that frame.
        const std::int64_t frame = game.frame() + 1;
        std::vector<const script::Action*> in_frame;
        for (; next < r.script.actions.size() && r.script.actions[next].frame <= frame; ++next) {
            in_frame.push_back(&r.script.actions[next]);
        }
        for (const script::Action* a : in_frame) {
            if (a->kind != script::Action::Kind::go_to) {
                feed(game, platform, *a, x, y);
            }
        }
        game.set_after_step([&] {
            for (const script::Action* a : in_frame) {
                if (a->kind == script::Action::Kind::go_to) {
                    feed(game, platform, *a, x, y);
                }
            }
        });
        game.step_frame(platform.pump_events());
    }
    const rt::SdlOwned<SDL_Surface> shot = platform.sdl_renderer().read_screen();
    if (IMG_SavePNG(shot.get(), r.out.c_str()) != 0) {
        std::cerr << "snapshot: cannot write " << r.out << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--rooms") {
        for (const rt::RoomDef& room : rooms::app_catalogue().rooms) std::cout << room.name << "\n";
        return 0;
    }
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: snapshot ROOM FRAME OUT.png [SCRIPT] | snapshot --rooms\n";
        return 2;
    }
    // No window on the desktop and no sound: SDL draws into memory.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Request r{argv[1], std::atoll(argv[2]), argv[3], {}};
    if (r.frame < 1) {
        std::cerr << "snapshot: FRAME must be 1 or more: a room's frame 0 is never drawn\n";
        return 2;
    }
    try {
        if (argc == 5) {
            std::ifstream in(argv[4]);
            if (!in) {
                std::cerr << "snapshot: cannot read " << argv[4] << "\n";
                return 2;
            }
            r.script = script::parse(in);
        }
        return run(r);
    } catch (const script::ScriptError& e) {
        std::cerr << "snapshot: " << argv[4] << ": " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "snapshot: " << e.what() << "\n";
        return 1;
    }
}
