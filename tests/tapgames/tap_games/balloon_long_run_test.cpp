// The balloon room left to run for a long time, untouched and under random taps: the exit
// strip keeps the sky from filling up, and nothing goes wrong.
#include <random>

#include "tests/tapgames/tap_games/tap_games_fixture.h"

namespace {

// A balloon lives about 220 frames from 1300 to the strip, and a new one comes at most every 30
// frames: never more than 8 at once. Besides them stand the banner hider, the backdrop, the
// strip, the controller and the close button.
constexpr std::size_t most_balloons = 8;
constexpr std::size_t room_furniture = 5;
constexpr int long_run = 100'000;

class BalloonLongRun : public tap_games_test::TapGameRoom,
                       public testing::WithParamInterface<bool> {};

TEST_P(BalloonLongRun, TheSkyNeverFillsUp) {
    const bool with_taps = GetParam();
    enter("rm_balloon_numbers");
    std::mt19937 random(7);
    // Taps anywhere but the close button's corner, one every few frames.
    std::uniform_real_distribution<double> x(0, 1700);
    std::uniform_real_distribution<double> y(150, 1080);
    std::uniform_int_distribution<int> wait(1, 12);
    std::size_t most_alive = 0;
    std::int64_t next_tap = wait(random);
    while (now() < long_run) {
        if (with_taps && now() + 1 == next_tap) {
            tap(next_tap, x(random), y(random));
            next_tap = now() + wait(random);
        } else {
            step_to(now() + 1);
        }
        most_alive = std::max(most_alive, balloons().size());
        ASSERT_LE(rt::GameProbe::instances(sim->game()).size(), most_balloons + room_furniture);
    }
    EXPECT_EQ(sim->room(), "rm_balloon_numbers");
    EXPECT_LE(most_alive, most_balloons);
    EXPECT_GE(most_alive, 3u);
    EXPECT_EQ(stops_since(0), 0);
    EXPECT_LE(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), rt::Mixer::voice_count);
    if (with_taps) {
        EXPECT_GT(sounds_named("snd_balloon_blast").size(), 1000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, BalloonLongRun, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithRandomTaps" : "Untouched";
                         });

}  // namespace
