// bench_memory: the peak memory (resident) of programs on SDL's offscreen driver, each run
// to its end: a bare SDL window of the room's size; `snapshot` of the room with the most
// pictures; `snapshot` touring every room of the room list, each shown for two frames, in
// room order and in name order; and `snapshot` of a room that moves, for 100 frames and for
// 3,200. The tours should stay within 1.2 times the one room in room order and 1.5 times in
// name order, and within 40 MB of the bare window beyond the largest room's pictures, since
// only one room's pictures are ever held; the long stay within 1.2 times the short one,
// since a room that moves keeps nothing from one frame to the next.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_catalogue.h"
#include "runtime/room_pictures.h"

namespace {

namespace fs = std::filesystem;

constexpr double mb = 1e6;
constexpr int frames_a_room = 3;  // the change's frame and two drawn ones
// A room whose pictures move in every frame, and how long it is stayed in.
constexpr const char* moving_room = "rmsequence99";
constexpr int short_stay = 100;
constexpr int long_stay = 3200;

// The peak resident memory of a program run to its end, in bytes; -1 when it failed.
double peak_of(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_memory: %s failed\n", command[0].c_str());
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) * 1024;  // Linux gives kilobytes
}

struct Room {
    std::string name;
    double picture_bytes = 0;
};

// The room whose pictures take the most memory, decoded.
Room largest_room(const rt::Catalogue& catalogue) {
    const rt::RoomPictures shown(catalogue);
    Room largest;
    for (std::size_t r = 0; r < catalogue.rooms.size(); ++r) {
        double bytes = 0;
        for (const int place : shown.of_room(static_cast<int>(r))) {
            const rt::Picture& p = catalogue.pictures[static_cast<std::size_t>(place)];
            bytes += 4.0 * rt::texture_width(p) * rt::texture_height(p) * p.frames;
        }
        if (bytes > largest.picture_bytes) largest = {catalogue.rooms[r].name, bytes};
    }
    return largest;
}

// A script for snapshot that visits the rooms one after another, from frame 3: in frame 1
// the tool itself asks for the tour's last room, where the picture is then taken.
void write_tour(const fs::path& file, const std::vector<std::string>& rooms) {
    std::ofstream out(file);
    int frame = 3;
    for (const std::string& room : rooms) {
        out << "at " << frame << " goto " << room << "\n";
        frame += frames_a_room;
    }
}

void row(const std::string& what, double bytes) {
    std::printf("  %-52s %7.1f MB\n", what.c_str(), bytes / mb);
}

}  // namespace

int main(int, char** argv) {
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const rt::Catalogue catalogue = rooms::app_catalogue();
    const Room largest = largest_room(catalogue);

    const fs::path work =
        fs::temp_directory_path() / ("ln_bench_memory_" + std::to_string(getpid()));
    fs::create_directories(work);
    std::vector<std::string> in_room_order;
    for (const rt::RoomDef& room : catalogue.rooms) in_room_order.push_back(room.name);
    std::vector<std::string> in_name_order = in_room_order;
    std::ranges::sort(in_name_order);
    const fs::path room_tour = work / "room_order.script";
    const fs::path name_tour = work / "name_order.script";
    write_tour(room_tour, in_room_order);
    write_tour(name_tour, in_name_order);

    const std::string snapshot = (bin / "snapshot").string();
    const std::string shot = (work / "shot.png").string();
    const auto stay = [&](const std::string& room, int frames) {
        return peak_of({snapshot, room, std::to_string(frames), shot});
    };
    const auto tour = [&](const std::vector<std::string>& rooms, const fs::path& script) {
        return peak_of({snapshot, rooms.back(), "2", shot, script.string()});
    };
    const double bare = peak_of({(bin / "bare_window").string(), "1920", "1080", "once"});
    const double one = stay(largest.name, 2);
    const double by_room = tour(in_room_order, room_tour);
    const double by_name = tour(in_name_order, name_tour);
    const double brief = stay(moving_room, short_stay);
    const double lasting = stay(moving_room, long_stay);
    fs::remove_all(work);
    if (std::ranges::min({bare, one, by_room, by_name, brief, lasting}) < 0) {
        return 1;
    }

    const std::string rooms = std::to_string(catalogue.rooms.size());
    const std::string moving = std::string(moving_room) + ", ";
    std::printf("peak memory, resident, on SDL's offscreen driver (%s):\n", argv[0]);
    row("a bare SDL window, 1920 x 1080", bare);
    row("snapshot of one room, " + largest.name, one);
    row("snapshot touring all " + rooms + " rooms in room order", by_room);
    row("snapshot touring all " + rooms + " rooms in name order", by_name);
    row("the pictures of the largest room, " + largest.name, largest.picture_bytes);
    row("snapshot of " + moving + std::to_string(short_stay) + " frames", brief);
    row("snapshot of " + moving + std::to_string(long_stay) + " frames", lasting);
    std::printf("tour in room order / one room: %.2f (target at most 1.20)\n", by_room / one);
    std::printf("tour in name order / one room: %.2f (target at most 1.50)\n", by_name / one);
    const double beyond = std::max(by_room, by_name) - bare - largest.picture_bytes;
    std::printf(
        "tours beyond the bare window and the largest room's pictures: %.1f MB (target at "
        "most 40)\n",
        beyond / mb);
    std::printf("%d frames / %d frames of %s: %.2f (target at most 1.20)\n", long_stay, short_stay,
                moving_room, lasting / brief);
    return 0;
}
