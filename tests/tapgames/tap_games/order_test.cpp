// Tapping in order, frame by frame: what a tap on the active number brings, the waiting
// tiles' shake, the decade number's exit and the timer after it, and the room's end.
#include <algorithm>

#include "kit/room_layout.h"
#include "tapgames/tap_games/order_table.h"
#include "tests/tapgames/tap_games/tap_games_fixture.h"

namespace {

using harness::Voice;
using tapgames::active_number_type;
using tapgames::waiting_tile_type;

class TapInOrder : public tap_games_test::TapGameRoom {
protected:
    rt::Instance& active(int n) const { return sim->only(active_number_type(n)); }
    rt::Instance& tile(int n) const { return sim->only(waiting_tile_type(n)); }
    bool has_active(int n) const { return sim->first(active_number_type(n)) != nullptr; }
    bool has_tile(int n) const { return sim->first(waiting_tile_type(n)) != nullptr; }

    // Taps the active numbers from `from` to `to` in turn, one tap every 3 frames from
    // frame f; returns the frame of the last release.
    std::int64_t tap_through(int from, int to, std::int64_t f) {
        for (int n = from; n <= to; ++n, f += 3) tap(f, active(n));
        return f - 2;
    }

    // Frames from the release on a number standing at y to its leaving the room through
    // the top edge, at 5 units a frame from the frame of the release on.
    int frames_to_leave(const rt::Instance& number) const {
        const double below = number.picture->height - number.picture->yorig;
        int j = 0;
        while (number.y - 5.0 * (j + 1) + below >= 0) ++j;
        return j;
    }
};

// Room k holds the active number 10k - 9 and the tiles of 10k - 8 to 10k, in reading order:
// two rows of five, each left to right.
class EveryOrderRoom : public TapInOrder, public testing::WithParamInterface<int> {};

TEST_P(EveryOrderRoom, StartsWithItsCloseButtonPromptAndTenNumbersInReadingOrder) {
    const int k = GetParam();
    enter("rmorder" + std::to_string(k));
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_lets_tap_in_order", 1, 0}}));
    const rt::Instance& close = sim->only("obj_Numbers_close");
    EXPECT_EQ(close.x, kit::close_x);
    EXPECT_EQ(close.y, kit::close_y);
    std::vector<const rt::Instance*> numbers{&active(10 * k - 9)};
    for (int n = 10 * k - 8; n <= 10 * k; ++n) numbers.push_back(&tile(n));
    EXPECT_EQ(named("obj_order_main_").size(), 1u);
    EXPECT_EQ(named("obj_order_dump_").size(), 9u);
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const rt::Instance& a = *numbers[i - 1];
        const rt::Instance& b = *numbers[i];
        EXPECT_TRUE(b.y > a.y || (b.y == a.y && b.x > a.x)) << "number " << 10 * k - 9 + i;
    }
    // Nothing changes the room while no decade number has flown out.
    step_to(600);
    EXPECT_EQ(sim->room(), "rmorder" + std::to_string(k));
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryOrderRoom, testing::Range(1, 11));

class FirstRoom : public TapInOrder {
protected:
    void SetUp() override { enter("rmorder1"); }
};

TEST_F(FirstRoom, ATapOnOneSaysItSendsItUpAndActivatesTwoAloneInItsPlace) {
    const double tile_x = tile(2).x;
    const double tile_y = tile(2).y;
    const double one_y = active(1).y;
    tap(1, active(1));
    EXPECT_EQ(voices(),
              (std::vector<Voice>{{"snd_lets_tap_in_order", 1, 0}, {"snd_numbers_01", 1, 2}}));
    EXPECT_FALSE(has_tile(2));
    EXPECT_EQ(active(2).x, tile_x);
    EXPECT_EQ(active(2).y, tile_y);
    EXPECT_EQ(active(2).depth, 0);
    EXPECT_EQ(active(2).vspeed, 0);
    EXPECT_EQ(active(1).vspeed, -5);
    EXPECT_EQ(active(1).y, one_y - 5);  // it rises from the frame of the release on
    for (int n = 3; n <= 10; ++n) EXPECT_TRUE(has_tile(n)) << n;
    EXPECT_FALSE(has_active(3));
    step_to(12);
    EXPECT_EQ(active(1).y, one_y - 55);
    EXPECT_EQ(active(2).y, tile_y);
}

TEST_F(FirstRoom, ASecondTapOnARisingNumberOnlySaysItAgain) {
    tap(1, active(1));
    tap(5, active(1));
    EXPECT_EQ(sounds_named("snd_numbers_01").size(), 2u);
    EXPECT_EQ(active(1).vspeed, -5);
    EXPECT_TRUE(has_tile(3));
    EXPECT_EQ(named("obj_order_main_").size(), 2u);
    EXPECT_EQ(stops_since(0), 0);
}

TEST_F(FirstRoom, TheDecadeNumberFliesOutAndTheNextRoomComesThirtyFramesLater) {
    tap_through(1, 9, 1);
    rt::Instance& ten = active(10);
    const int leave = frames_to_leave(ten);
    const std::int64_t release = tap_through(10, 10, 40);
    tap(60, ten);  // again while it rises: it says 10 again and changes nothing else
    step_to(release + leave - 1);
    ASSERT_TRUE(has_active(10));
    EXPECT_FALSE(sim->first("obj_order_next_room"));
    const double x = active(10).x;
    step_to(release + leave);
    EXPECT_FALSE(has_active(10));
    const rt::Instance& timer = sim->only("obj_order_next_room");
    EXPECT_EQ(timer.x, x);
    EXPECT_LT(timer.y, 0);  // where the number went, above the room
    step_to(release + leave + 29);
    EXPECT_EQ(sim->room(), "rmorder1");
    step_to(release + leave + 30);
    EXPECT_EQ(sim->room(), "rmorder2");
    EXPECT_EQ(room_changes(), (std::vector<std::int64_t>{release + leave + 30}));
    EXPECT_EQ(sounds_named("snd_numbers_10").size(), 2u);
}

TEST_F(FirstRoom, TheNextNumberComesWhereTheShakingTileStandsAndStaysThere) {
    const double x = tile(2).x;
    tap(1, tile(2));    // released in frame 2: -2, then -4 in frame 3
    tap(3, active(1));  // released in frame 4, before the tile's step
    EXPECT_EQ(active(2).x, x - 4);
    step_to(30);
    EXPECT_EQ(active(2).x, x - 4);
}

// The tile of 2 shakes, silently and only shakes; the other tiles do the same, so that every
// tile that is not yet the one to tap answers alike.
struct TileCase {
    int room;
    int number;
};

class EveryTile : public TapInOrder, public testing::WithParamInterface<TileCase> {};

TEST_P(EveryTile, ShakesLikeTheTileOfTwo) {
    const auto [k, n] = GetParam();
    enter("rmorder" + std::to_string(k));
    const rt::Instance& t = tile(n);
    tap(1, t);
    EXPECT_EQ(x_offsets(t, 2, 13), (std::vector<double>{-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0}));
    EXPECT_EQ(voices().size(), 1u);  // the prompt alone: the shake is silent
    EXPECT_FALSE(has_active(n));
}

INSTANTIATE_TEST_SUITE_P(Tiles, EveryTile,
                         testing::Values(TileCase{1, 2}, TileCase{1, 10}, TileCase{6, 57},
                                         TileCase{10, 100}));

TEST_F(FirstRoom, LeavingByTheCloseButtonRunsNoDestructionHandler) {
    tap_through(1, 9, 1);
    tap(40, active(10));  // rising when the room ends
    tap(45, kit::close_x, kit::close_y);
    step_to(50);
    ASSERT_EQ(sim->room(), "rm_sub1");
    EXPECT_TRUE(named("obj_order_").empty());
    sim->step(400);
    EXPECT_EQ(sim->room(), "rm_sub1");
    EXPECT_EQ(room_changes().size(), 1u);
}

TEST_F(FirstRoom, TheLastRoomLeadsBackToTheFirst) {
    enter("rmorder10");
    tap_through(91, 99, 1);
    const int leave = frames_to_leave(active(100));
    const std::int64_t release = tap_through(100, 100, 40);
    step_to(release + leave + 29);
    EXPECT_EQ(sim->room(), "rmorder10");
    step_to(release + leave + 30);
    EXPECT_EQ(sim->room(), "rmorder1");
}

// Two tiles of one number, and the tiles after each decade, which nothing activates.
class Bench : public TapInOrder {};

TEST_F(Bench, OneTapTurnsBothTilesOfTheNextNumberIntoActiveNumbers) {
    open({kit::at(active_number_type(1), 300, 500), kit::at(waiting_tile_type(2), 700, 500),
          kit::at(waiting_tile_type(2), 1100, 800), kit::at(waiting_tile_type(3), 1500, 500)});
    tap(1, active(1));
    const auto twos = sim->all(active_number_type(2));
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0]->x, 700);
    EXPECT_EQ(twos[1]->x, 1100);
    EXPECT_EQ(twos[1]->y, 800);
    EXPECT_TRUE(has_tile(3));
    EXPECT_FALSE(has_tile(2));
}

class AfterADecade : public TapInOrder, public testing::WithParamInterface<int> {};

TEST_P(AfterADecade, NoTapEverActivatesTheNextTile) {
    const int decade = GetParam();
    open({kit::at(active_number_type(decade), 500, 500),
          kit::at(waiting_tile_type(decade + 1), 1200, 500)});
    tap(1, active(decade));
    tap(5, tile(decade + 1));
    step_to(40);
    EXPECT_TRUE(has_tile(decade + 1));
    EXPECT_FALSE(has_active(decade + 1));
}

INSTANTIATE_TEST_SUITE_P(Decades, AfterADecade, testing::Range(10, 100, 10));

}  // namespace
