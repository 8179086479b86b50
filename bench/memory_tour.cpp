// bench_memory: the peak memory (resident) of three programs on SDL's offscreen driver, in
// one run: a bare SDL window of the room's size, `snapshot` of the room with the most
// pictures, and `snapshot` touring every room of the room list in room order, each shown
// for two frames. The tour should stay within 1.2 times the one room, and within 40 MB of
// the bare window beyond the largest room's pictures, since only one room's pictures are
// ever held.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

void row(const char* what, double bytes) {
    std::printf("  %-44s %7.1f MB\n", what, bytes / mb);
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
    const fs::path tour = work / "tour.script";
    {
        // From frame 3: in frame 1 the tool itself asks for the tour's last room.
        std::ofstream out(tour);
        int frame = 3;
        for (std::size_t r = 1; r < catalogue.rooms.size(); ++r, frame += frames_a_room) {
            out << "at " << frame << " goto " << catalogue.rooms[r].name << "\n";
        }
    }
    const std::string snapshot = (bin / "snapshot").string();
    const std::string shot = (work / "shot.png").string();
    const double bare = peak_of({(bin / "bare_window").string(), "1920", "1080", "once"});
    const double one = peak_of({snapshot, largest.name, "2", shot});
    const double all = peak_of({snapshot, catalogue.rooms.back().name, "2", shot, tour.string()});
    fs::remove_all(work);
    if (bare < 0 || one < 0 || all < 0) {
        return 1;
    }

    std::printf("peak memory, resident, on SDL's offscreen driver (%s):\n", argv[0]);
    row("a bare SDL window, 1920 x 1080", bare);
    row(("snapshot of one room, " + largest.name).c_str(), one);
    row(("snapshot touring all " + std::to_string(catalogue.rooms.size()) + " rooms").c_str(), all);
    row(("the pictures of the largest room, " + largest.name).c_str(), largest.picture_bytes);
    const double beyond = all - bare - largest.picture_bytes;
    std::printf("tour / one room: %.2f (target at most 1.20)\n", all / one);
    std::printf(
        "tour beyond the bare window and the largest room's pictures: %.1f MB (target at "
        "most 40)\n",
        beyond / mb);
    return 0;
}
