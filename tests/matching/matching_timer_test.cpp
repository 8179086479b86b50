// The slots, the filled slots and the matching timer: what a drop leaves, what it says,
// and the jump to another room of the chain.
#include <gtest/gtest.h>

#include <set>

#include "tests/matching/matching_fixture.h"

namespace {

using namespace matching_test;

class Slots : public DragRoom {};

struct SlotCase {
    int n;
    const char* filled;
    const char* voice;
};
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.filled;
}

class SlotDestroyed : public DragRoom, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotDestroyed, LeavesOneFilledSlotWhichThudsThenSaysItsNumber) {
    const SlotCase c = GetParam();
    open({kit::at(matching::slot_name(c.n), 700, 600)});
    step_to(3);
    sim->game().destroy(*first(matching::slot_name(c.n)));
    EXPECT_EQ(sim->all(c.filled).size(), 1u);
    expect_at(first(c.filled), 700, 600, 1, -1);
    step_to(40);
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_num_box", 0, 3}, {c.voice, 0, 33}}));
}

INSTANTIATE_TEST_SUITE_P(Numbers, SlotDestroyed,
                         testing::Values(SlotCase{7, "obj_matching_dump_07", "snd_numbers_07"},
                                         SlotCase{10, "obj_matching_dump_10", "snd_numbers_10"},
                                         SlotCase{99, "obj_matching_dump_99", "snd_numbers_99"}));

TEST_F(Slots, AFilledSlotIgnoresTheFingerAndStays) {
    open({kit::at("obj_matching_dump_07", 700, 600)});
    tap_at(2, 3, 700, 600);
    press_at(10, 700, 600);
    move_at(11, 900, 300);
    release_at(12);
    step_to(300);
    expect_at(first("obj_matching_dump_07"), 700, 600, 1, 0);
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_num_box", 0, 0}, {"snd_numbers_07", 0, 30}}));
}

// Solving rmmatching1 (cards 1, 2, 3 over slots 2, 3, 1), the last drop in frame `last`.
class SolvedRoom : public DragRoom {
protected:
    static constexpr std::int64_t last = 21;

    void solve_rmmatching1() {
        enter("rmmatching1");
        drag(6, left_x, card_y, right_x, slot_y, 9);
        drag(12, middle_x, card_y, left_x, slot_y, 15);
        drag(18, right_x, card_y, middle_x, slot_y, last);
        ASSERT_EQ(count(matching::matching_timer), 1);
    }
};

TEST_F(SolvedRoom, JumpsSeventyFramesAfterTheLastDropToARoomFromTwoToFifty) {
    solve_rmmatching1();
    step_to(last + 30);
    EXPECT_EQ(voices_named("snd_numbers_03"), (std::vector<Voice>{{"snd_numbers_03", 0, 51}}));
    step_to(last + 69);
    EXPECT_EQ(sim->room(), "rmmatching1");
    step_to(last + 70);
    const std::string room = sim->room();
    ASSERT_EQ(room.rfind("rmmatching", 0), 0u) << room;
    const int n = std::stoi(room.substr(10));
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 50);
    EXPECT_EQ(room, "rmmatching" + std::to_string(n));  // no leading zero
}

TEST_F(SolvedRoom, ACloseTwentyFramesAfterTheLastDropLeavesBeforeTheNumberIsSaid) {
    solve_rmmatching1();
    tap_at(last + 19, last + 20, 1856, 64);
    step_to(last + 23);
    EXPECT_EQ(sim->room(), "rmmatching1");
    step_to(last + 24);
    EXPECT_EQ(sim->room(), "rm_sub1");
    sim->step(100);
    EXPECT_EQ(sim->room(), "rm_sub1");  // no jump follows
    EXPECT_TRUE(voices_named("snd_numbers_03").empty());
}

// The close button's countdown and the timer's may end in the same frame: the close
// button, which the room made first, asks first, and the first request of a frame wins.
struct RaceCase {
    std::int64_t release_after_last;
    bool close_wins;
};
void PrintTo(const RaceCase& c, std::ostream* os) {
    *os << "close released " << c.release_after_last << " frames after the last drop";
}

class CloseRacesTheTimer : public SolvedRoom, public testing::WithParamInterface<RaceCase> {};

TEST_P(CloseRacesTheTimer, WhicheverRoomChangeComesFirstWins) {
    solve_rmmatching1();
    const RaceCase c = GetParam();
    tap_at(last + c.release_after_last - 1, last + c.release_after_last, 1856, 64);
    step_to(last + 70);
    EXPECT_EQ(sim->room() == "rm_sub1", c.close_wins) << sim->room();
    EXPECT_NE(sim->room(), "rmmatching1");
}

INSTANTIATE_TEST_SUITE_P(Releases, CloseRacesTheTimer,
                         testing::Values(RaceCase{65, true}, RaceCase{66, true},
                                         RaceCase{67, false}));

// The timer on its own, over many seeds: only rooms 2 to 50, each named without a leading
// zero, rmmatching1 never.
TEST(MatchingTimer, DrawsRoomsTwoToFiftyOnly) {
    std::set<int> drawn;
    harness::Sim sim;
    sim.goto_room("rmmatching50");
    for (int i = 0; i < 300; ++i) {
        sim.game().create(matching::matching_timer, 0, 0, 0);
        sim.step(70);
        const std::string room = sim.room();
        ASSERT_EQ(room.rfind("rmmatching", 0), 0u);
        drawn.insert(std::stoi(room.substr(10)));
    }
    EXPECT_GE(*drawn.begin(), 2);
    EXPECT_LE(*drawn.rbegin(), 50);
    EXPECT_GT(drawn.size(), 40u);  // uniform over 49 rooms: nearly all of them come
}

TEST_F(Slots, LeavingARoomEarlyRunsNoDestructionHandler) {
    enter("rmmatching4");
    tap_at(6, 7, 1856, 64);  // the slots go with the room
    step_to(11);
    ASSERT_EQ(sim->room(), "rm_sub1");
    sim->step(60);
    EXPECT_TRUE(voices_named("snd_num_box").empty());
    EXPECT_EQ(count("obj_matching_dump_17") + count("obj_matching_dump_82"), 0);
}

}  // namespace
