/*
 * Steps the game frame by frame against a steady clock, using the time left before each deadline
 * to prepare pictures.
 */
#include "runtime/sdl/frame_loop.h"

#include <chrono>
#include <thread>

namespace rt {

void run_frames(Game& game, SdlPlatform& platform) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::duration<std::int64_t, std::ratio<1, Game::frames_per_second>> frame{1};
    constexpr int most_behind = 6;  // frames
    auto start = Clock::now();
    std::int64_t frames = 0;
    while (!game.ended() && !platform.quit_requested()) {
        game.step_frame(platform.pump_events());
        ++frames;
        // Counted from start, so rounding and late wake-ups do not add up.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(frames * frame);
        // Over 6 frames late, 100 ms at 60 a second, the count starts afresh.
        if (Clock::now() > due + most_behind * frame) {
            start = Clock::now();
            frames = 0;
            continue;
        }
        platform.sdl_renderer().prepare_pictures(due);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace rt
