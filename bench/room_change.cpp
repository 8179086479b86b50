// bench_room_change: what a room change costs the frames around it, for the heaviest rooms
// of the app, entered from the title room, which shares no picture with them. The app's
// frame loop is followed: the frame that asks for the room carries out the change (the old
// room's pictures freed, the new room's queued), then the pictures are readied until the
// next frame is due, and that frame, the new room's first, is drawn and shown. A frame is
// 16.7 ms; the first frame should come no more than one frame later than an ordinary frame
// of the room, drawn anew with its pictures in place.
// Runs in the window of the display when there is one (xvfb-run), else on SDL's offscreen
// driver.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app_catalogue.h"
#include "runtime/game.h"
#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/sdl_platform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frame = std::chrono::microseconds(16'667);
constexpr int repeats = 7;
constexpr std::size_t rooms_measured = 8;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Heavy {
    std::string room;
    double picture_mb = 0;
};

// The heaviest room of each chain (rooms named alike but for their number), heaviest first.
std::vector<Heavy> heaviest_rooms(const rt::GameTables& tables) {
    const rt::Catalogue& catalogue = tables.catalogue;
    std::map<std::string, Heavy> by_chain;
    for (std::size_t r = 0; r < catalogue.rooms.size(); ++r) {
        double bytes = 0;
        for (const int place : tables.room_pictures.of_room(static_cast<int>(r))) {
            const rt::Picture& p = catalogue.pictures[static_cast<std::size_t>(place)];
            bytes += 4.0 * rt::texture_width(p) * rt::texture_height(p) * p.frames;
        }
        const std::string& name = catalogue.rooms[r].name;
        const std::string chain = name.substr(0, name.find_last_not_of("0123456789") + 1);
        Heavy& h = by_chain[chain];
        if (bytes / 1e6 > h.picture_mb) h = {name, bytes / 1e6};
    }
    std::vector<Heavy> rooms;
    for (const auto& [chain, h] : by_chain) rooms.push_back(h);
    std::sort(rooms.begin(), rooms.end(),
              [](const Heavy& a, const Heavy& b) { return a.picture_mb > b.picture_mb; });
    rooms.resize(std::min(rooms.size(), rooms_measured));
    return rooms;
}

struct Measure {
    double change = 0;    // the frame that carries the change
    double late = 0;      // how long after it was due the first frame was shown
    double ordinary = 0;  // the same for the frame after it, drawn anew with all in place
};

void settle(rt::Game& game, rt::SdlPlatform& platform, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.step_frame(platform.pump_events());
        platform.sdl_renderer().prepare_pictures(Clock::now() + frame);
    }
}

Measure enter(rt::Game& game, rt::SdlPlatform& platform, const std::string& room) {
    game.goto_room("rm_title");
    settle(game, platform, 30);
    const auto start = Clock::now();
    game.goto_room(room);
    game.step_frame(platform.pump_events());
    const auto changed = Clock::now();
    const auto due = start + frame;
    platform.sdl_renderer().prepare_pictures(due);
    std::this_thread::sleep_until(due);
    game.step_frame(platform.pump_events());
    const double late = ms(Clock::now() - due);
    // A frame that comes late only by its own drawing, to tell what the change added.
    std::this_thread::sleep_until(due + frame);
    platform.sdl_renderer().redraw();
    game.step_frame(platform.pump_events());
    return {ms(changed - start), late, ms(Clock::now() - (due + frame))};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto tables = std::make_unique<const rt::GameTables>(
        std::make_shared<const rt::Catalogue>(rooms::app_catalogue()));
    const std::vector<Heavy> rooms = heaviest_rooms(*tables);
    rt::DesktopSystem log;
    std::unique_ptr<const rt::Manifest> manifest =
        rt::asset_files_ready(tables->catalogue, rt::asset_dir(), log);
    if (!manifest) {
        return 1;
    }
    rt::SdlPlatform platform({.assets = rt::asset_dir(),
                              .manifest = std::move(manifest),
                              .width = 1920,
                              .height = 1080,
                              .first_pictures = rt::first_room_pictures(*tables)});
    rt::Game game(std::move(tables), platform, 1);
    game.start();
    std::printf(
        "room changes from rm_title, %d times each, drawn with SDL's %s renderer on its %s "
        "video driver; a frame is 16.7 ms\n",
        repeats, platform.sdl_renderer().driver(), SDL_GetCurrentVideoDriver());
    std::printf(
        "the first frame is shown late by its drawing and by what the change left for it; "
        "the next frame, drawn anew, by its drawing alone\n");
    std::printf("%-22s %9s %12s %28s %16s\n", "room", "pictures", "change", "first frame late",
                "next frame late");
    std::printf("%-22s %9s %12s %28s %16s\n", "", "", "(median)", "(median, worst)", "(median)");
    bool within = true;
    for (const Heavy& h : rooms) {
        std::vector<double> change;
        std::vector<double> late;
        std::vector<double> ordinary;
        for (int i = 0; i < repeats; ++i) {
            const Measure m = enter(game, platform, h.room);
            change.push_back(m.change);
            late.push_back(std::max(0.0, m.late));
            ordinary.push_back(std::max(0.0, m.ordinary));
        }
        const double worst = *std::max_element(late.begin(), late.end());
        // The stall is what the change adds to an ordinary frame's lateness.
        within = within && worst - median(ordinary) <= ms(frame);
        std::printf("%-22s %6.1f MB %9.1f ms %17.1f ms, %5.1f ms %13.1f ms\n", h.room.c_str(),
                    h.picture_mb, median(change), median(late), worst, median(ordinary));
    }
    std::printf("no first frame stalled by more than a frame beyond an ordinary one: %s\n",
                within ? "yes" : "no");
    return 0;
}
