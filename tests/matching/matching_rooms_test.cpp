// What the controller of number matching builds in each room of the chain, and when.
#include <gtest/gtest.h>

#include "tests/matching/matching_fixture.h"

namespace {

using namespace matching_test;

class MatchingRooms : public DragRoom {};

// Frame 4 is checked as well as frame 5, so a row that came early would fail here. Room 1 puts
// cards 1, 2, 3 over slots 2, 3, 1, which leaves no card above its own slot.
TEST_F(MatchingRooms, AtOnceTheCloseButtonAndThePanelsThenAfterFiveFramesTheRow) {
    enter("rmmatching1");
    expect_at(first("obj_Numbers_close"), 1856, 64, 1, 0);
    expect_at(first("obj_matching_bg_front_red"), left_x, 700, 1, 1);
    expect_at(first("obj_matching_bg_front_green"), middle_x, 700, 1, 1);
    expect_at(first("obj_matching_bg_front_purple"), right_x, 700, 1, 1);
    step_to(4);
    EXPECT_EQ(count("obj_matching_top_01") + count("obj_matching_1"), 0);
    step_to(5);
    expect_at(first("obj_matching_top_01"), left_x, card_y, 1, -50);
    expect_at(first("obj_matching_top_02"), middle_x, card_y, 1, -50);
    expect_at(first("obj_matching_top_03"), right_x, card_y, 1, -50);
    expect_at(first("obj_matching_2"), left_x, slot_y, 1, 0);
    expect_at(first("obj_matching_3"), middle_x, slot_y, 1, 0);
    expect_at(first("obj_matching_1"), right_x, slot_y, 1, 0);
    step_to(60);
    EXPECT_TRUE(voices().empty());  // the controller says nothing
}

// Every room lays out exactly its row, once: three cards and three slots of its numbers,
// and no other card or slot.
TEST_F(MatchingRooms, EveryRoomLaysOutItsRowOnce) {
    for (const matching::MatchingRow& row : matching::matching_table()) {
        SCOPED_TRACE(row.room);
        enter(row.room);
        // The row stands from frame 5. Running on to frame 30 lets a second layout show up as a
        // count of 6 instead of 3.
        step_to(30);
        int cards = 0;
        int slots = 0;
        // Counting over all numbers from 1 to 99, not just the row's own, also catches a stray
        // card or slot that belongs to another row.
        for (int n = 1; n <= 99; ++n) {
            cards += count(matching::card_name(n));
            slots += count(matching::slot_name(n));
        }
        EXPECT_EQ(cards, 3);
        EXPECT_EQ(slots, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            expect_at(first(matching::card_name(row.cards[i])), column_x[i], card_y, 1, -50);
            expect_at(first(matching::slot_name(row.slots[i])), column_x[i], slot_y, 1, 0);
        }
        EXPECT_EQ(count("obj_Numbers_close"), 1);
        EXPECT_EQ(count("obj_matching_controll"), 1);
    }
}

TEST_F(MatchingRooms, TheSameThreeCardsInTwelveAndFiftyOverOtherSlots) {
    // Walks the columns from left to right and notes which of the three slots stands in each, so
    // the order of the result is the order on screen. The exact comparison of x relies on the
    // slots being placed at the very values of column_x.
    const auto slots_of = [&](const char* room) {
        enter(room);
        step_to(5);
        std::vector<std::string> seen;
        for (const double x : column_x) {
            for (const int n : {7, 77, 97}) {
                if (const rt::Instance* s = first(matching::slot_name(n)); s && s->x == x) {
                    seen.push_back(s->type().name);
                }
            }
        }
        return seen;
    };
    EXPECT_EQ(slots_of("rmmatching12"),
              (std::vector<std::string>{"obj_matching_7", "obj_matching_97", "obj_matching_77"}));
    EXPECT_EQ(slots_of("rmmatching50"),
              (std::vector<std::string>{"obj_matching_97", "obj_matching_77", "obj_matching_7"}));
}

// A resting card never meets its own slot, so no release can match a card that nobody
// carried: in every room a tap on empty ground changes nothing.
TEST_F(MatchingRooms, NoRestingCardTouchesItsSlot) {
    for (const matching::MatchingRow& row : matching::matching_table()) {
        SCOPED_TRACE(row.room);
        enter(row.room);
        // Every card hears every release, so a card overlapping its own slot would take that slot
        // away here and the count would drop to 2. The release comes in frame 7, after the row of
        // frame 5. With slots reaching 160 each way, x = 1250 lies between the middle one's edge
        // at 1119 and the right one's at 1407.
        tap_at(6, 7, 1250, 480);
        int slots = 0;
        for (const int n : row.slots) slots += count(matching::slot_name(n));
        EXPECT_EQ(slots, 3);
    }
}

TEST_F(MatchingRooms, ARoomWithoutARowShowsOnlyTheCloseButtonAndThePanels) {
    // The controller is placed in the bench room, which has no row in the table, so it has no
    // numbers to lay out.
    open({kit::at("obj_matching_controll", 0, 0)});
    step_to(200);
    for (int n = 1; n <= 99; ++n) {
        EXPECT_EQ(count(matching::card_name(n)) + count(matching::slot_name(n)), 0) << n;
    }
    EXPECT_EQ(count("obj_Numbers_close"), 1);
    EXPECT_EQ(count("obj_matching_bg_front_green"), 1);
    // The timer is brought by a card that hears a release and finds no slot left. Without cards
    // nothing answers this tap, although no slot exists. A timer made in frame 202 would jump 70
    // frames later, in frame 272, so waiting until 400 would reveal it.
    tap_at(201, 202, 600, 500);
    step_to(400);
    EXPECT_EQ(sim->room(), bench);
    EXPECT_EQ(count(matching::matching_timer), 0);
}

// The release in frame 2 starts a countdown of four frames, so the room changes in frame 6. The
// row is due in frame 5, inside that countdown, and must not hold the change up.
TEST_F(MatchingRooms, TheCloseButtonLeavesBeforeTheLayoutToo) {
    enter("rmmatching9");
    tap_at(1, 2, 1856, 64);
    step_to(5);
    EXPECT_EQ(sim->room(), "rmmatching9");
    step_to(6);
    EXPECT_EQ(sim->room(), "rm_sub1");
}

}  // namespace
