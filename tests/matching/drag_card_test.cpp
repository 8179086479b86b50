// The drag cards of number matching, frame by frame in rmmatching4: cards 17, 16 and 82
// from left to right, slots 82, 17 and 16 below them.
#include <gtest/gtest.h>

#include "tests/matching/matching_fixture.h"

namespace {

using namespace matching_test;

constexpr const char* card_17 = "obj_matching_top_17";
constexpr const char* slot_17 = "obj_matching_17";

class DragCard : public DragRoom {
protected:
    void SetUp() override { enter("rmmatching4"); }

    // Card 17 is at rest: at its start point at scale 1, depth -50, its slot still there,
    // nothing said and no timer.
    void expect_17_at_rest() {
        expect_at(first(card_17), left_x, card_y, 1, -50);
        EXPECT_EQ(count(slot_17), 1);
        EXPECT_EQ(count(matching::matching_timer), 0);
        EXPECT_TRUE(voices().empty()) << testing::PrintToString(voices());
    }
};

TEST_F(DragCard, APressGrowsTheCardAndPutsItsOriginOnThePointerInThatFrame) {
    press_at(6, left_x + 100, card_y + 120);  // off the card's middle
    expect_at(first(card_17), left_x + 100, card_y + 120, 1.3, -50);
    move_at(7, 700, 500);
    expect_at(first(card_17), 700, 500, 1.3, -50);
    // The other cards heard nothing.
    expect_at(first("obj_matching_top_16"), middle_x, card_y, 1, -50);
}

TEST_F(DragCard, PressedAgainItGrowsFromItsRememberedSizeNotTwice) {
    tap_at(6, 8, left_x, card_y);
    EXPECT_DOUBLE_EQ(first(card_17)->xscale, 1);
    press_at(10, left_x, card_y);
    EXPECT_DOUBLE_EQ(first(card_17)->xscale, 1.3);
    EXPECT_DOUBLE_EQ(first(card_17)->yscale, 1.3);
}

TEST_F(DragCard, APressAndItsReleaseInOneFrameLeaveNothingHeld) {
    press_and_release_at(6, left_x, card_y);
    expect_17_at_rest();
    move_at(7, 700, 500);  // a finger that drifts afterwards carries nothing
    expect_at(first(card_17), left_x, card_y, 1, -50);
}

TEST_F(DragCard, ATapBesideTheCardsChangesNothing) {
    tap_at(6, 7, 1250, 380);
    expect_17_at_rest();
    expect_at(first("obj_matching_top_82"), right_x, card_y, 1, -50);
}

TEST_F(DragCard, AFingerThatCameDownBeforeTheCardsCarriesNone) {
    press_at(2, left_x, card_y);
    move_at(8, middle_x, slot_y);
    release_at(10);
    expect_17_at_rest();
}

// Drops of card 17 that miss: after the frame of the release it is back at its start
// point at its remembered size, its slot is still there and nothing is said.
struct Miss {
    const char* name;
    double x;
    double y;
};
void PrintTo(const Miss& c, std::ostream* os) {
    *os << c.name;
}

class CardMiss : public DragCard, public testing::WithParamInterface<Miss> {};

TEST_P(CardMiss, PutsTheCardBackInTheFrameOfTheRelease) {
    drag(6, left_x, card_y, GetParam().x, GetParam().y, 10);
    expect_17_at_rest();
}

// Slot 17 covers 799 to 1119 across and 583 to 943 down; the card reaches 150 units each
// way across and 170 up and down.
INSTANTIATE_TEST_SUITE_P(
    Drops, CardMiss,
    testing::Values(Miss{"OnAnotherNumbersSlot", left_x, slot_y}, Miss{"OnEmptyGround", 1250, 380},
                    Miss{"OutsideTheRoom", -400, 1300}, Miss{"JustAboveItsSlot", middle_x, 412},
                    Miss{"BesideItsSlot", 1270, slot_y}, Miss{"OneUnitOffTheCorner", 1270, 413},
                    Miss{"OnItsOwnStartPoint", left_x, card_y}),
    [](const testing::TestParamInfo<Miss>& info) { return std::string(info.param.name); });

TEST_F(DragCard, ADropOnAFilledSlotMisses) {
    drag(6, right_x, card_y, left_x, slot_y, 9);  // 82 fills the left slot
    ASSERT_NE(first("obj_matching_dump_82"), nullptr);
    drag(12, left_x, card_y, left_x, slot_y, 15);
    expect_at(first(card_17), left_x, card_y, 1, -50);
    EXPECT_EQ(count(slot_17), 1);
    EXPECT_EQ(voices_named(matching::drop_sound).size(), 1u);
}

TEST_F(DragCard, OnlyThePositionAtTheReleaseCounts) {
    press_at(6, left_x, card_y);
    move_at(7, middle_x, slot_y);  // across its own slot
    move_at(8, 1250, 380);
    release_at(10);
    expect_17_at_rest();
}

TEST_F(DragCard, AnOverlapOfOnlyACornerHits) {
    drag(6, left_x, card_y, 1269, 413, 10);
    EXPECT_EQ(first(card_17), nullptr);
    EXPECT_EQ(count(slot_17), 0);
    expect_at(first("obj_matching_dump_17"), middle_x, slot_y, 1, -1);
}

// The card is tested where it was last drawn, not where the finger lifts.
TEST_F(DragCard, AFlickOntoTheSlotInTheFrameOfTheReleaseMisses) {
    drag(6, left_x, card_y, 700, 380, 8);  // lifted at once: a miss
    press_at(10, left_x, card_y);
    move_at(11, 700, 380);
    move_and_release_at(12, middle_x, slot_y);
    expect_17_at_rest();
}

TEST_F(DragCard, AFlickOffTheSlotInTheFrameOfTheReleaseHits) {
    press_at(6, left_x, card_y);
    move_at(7, middle_x, slot_y);
    move_and_release_at(8, 1250, 380);
    EXPECT_EQ(first(card_17), nullptr);
    EXPECT_EQ(count(slot_17), 0);
}

TEST_F(DragCard, AHitLeavesTheFilledSlotWhichThudsAtOnceAndSaysTheNumber30FramesLater) {
    drag(6, left_x, card_y, middle_x + 40, slot_y - 30, 9);
    EXPECT_EQ(first(card_17), nullptr);
    EXPECT_EQ(count(slot_17), 0);
    expect_at(first("obj_matching_dump_17"), middle_x, slot_y, 1, -1);
    EXPECT_EQ(count(matching::matching_timer), 0);  // two slots are left
    step_to(40);
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_num_box", 0, 9}, {"snd_numbers_17", 0, 39}}));
    // The other cards stay where they stand.
    expect_at(first("obj_matching_top_16"), middle_x, card_y, 1, -50);
    expect_at(first("obj_matching_top_82"), right_x, card_y, 1, -50);
}

TEST_F(DragCard, TwoDropsTenFramesApartSoundTenFramesApart) {
    drag(6, left_x, card_y, middle_x, slot_y, 9);
    drag(12, right_x, card_y, left_x, slot_y, 19);
    step_to(60);
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_num_box", 0, 9},
                                            {"snd_num_box", 0, 19},
                                            {"snd_numbers_17", 0, 39},
                                            {"snd_numbers_82", 0, 49}}));
    EXPECT_TRUE(stop_alls().empty()) << "a card's release stops no sound, unlike a shape's";
}

TEST_F(DragCard, TheLastDropMakesOneTimerWhereTheCardWasTested) {
    drag(6, left_x, card_y, middle_x, slot_y, 9);
    drag(12, right_x, card_y, left_x, slot_y, 15);
    EXPECT_EQ(count(matching::matching_timer), 0);
    press_at(18, middle_x, card_y);
    move_at(19, right_x + 20, slot_y + 10);
    release_at(21);
    EXPECT_EQ(sim->all(matching::matching_timer).size(), 1u);
    expect_at(first(matching::matching_timer), right_x + 20, slot_y + 10, 1, 0);
    // A release while the timer waits is heard by no card and makes no second timer.
    tap_at(30, 31, 600, 500);
    EXPECT_EQ(count(matching::matching_timer), 1);
    EXPECT_EQ(count("obj_matching_dump_16"), 1);
}

TEST_F(DragCard, ACardCarriedOntoTheCloseButtonMissesAndTheButtonLeaves) {
    drag(6, left_x, card_y, 1856, 64, 10);
    expect_at(first(card_17), left_x, card_y, 1, -50);
    step_to(13);
    EXPECT_EQ(sim->room(), "rmmatching4");
    step_to(14);
    EXPECT_EQ(sim->room(), "rm_sub1");
}

// Two cards whose start points overlap are both held by one press, and both fill their
// slots at one release: still exactly one timer.
class TwoCardsHeld : public DragRoom {};

TEST_F(TwoCardsHeld, OneReleaseFillsBothAndMakesOneTimer) {
    open({kit::at("obj_matching_top_01", 500, 228), kit::at("obj_matching_top_02", 560, 228),
          kit::at("obj_matching_1", 420, 763), kit::at("obj_matching_2", 740, 763)});
    press_at(2, 530, 228);
    expect_at(first("obj_matching_top_01"), 530, 228, 1.3, -50);
    expect_at(first("obj_matching_top_02"), 530, 228, 1.3, -50);
    move_at(3, 580, 763);
    release_at(5);
    EXPECT_EQ(count("obj_matching_top_01") + count("obj_matching_top_02"), 0);
    EXPECT_EQ(count("obj_matching_dump_01") + count("obj_matching_dump_02"), 2);
    EXPECT_EQ(sim->all(matching::matching_timer).size(), 1u);
}

}  // namespace
