#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::centre_x;
using shell_test::centre_y;
using shell_test::Menu;

TEST_F(Menu, FirstVisitShowsBoxOneInTheCentre) {
    for (const shell::MenuRoom& m : shell::menu_rooms()) {
        enter(m.room.c_str());
        sim.step();
        SCOPED_TRACE(m.room);
        EXPECT_EQ(static_cast<int>(sim.all("obj_boxes").size()), m.boxes);
        EXPECT_EQ(box(1).x, centre_x);
        EXPECT_DOUBLE_EQ(box(1).scale, 1.0);
        EXPECT_DOUBLE_EQ(box(2).x, centre_x + 1024);
        EXPECT_DOUBLE_EQ(box(2).scale, 0.7);
        EXPECT_EQ(box(1).picture->name, "spr_box_" + m.room);
        EXPECT_EQ(box(1).xscale, 1);  // the drawing scale leaves the hit area alone
    }
}

TEST_F(Menu, ScaleFallsInAStraightLineToTheSides) {
    globals().scroll = -512;
    sim.step();
    EXPECT_DOUBLE_EQ(box(1).scale, 0.85);
    EXPECT_DOUBLE_EQ(box(2).scale, 0.85);
}

// A swipe from a centred row: which box comes to rest in the centre.
struct SwipeCase {
    int start_box;
    double travel;  // negative: the finger moves left
    int ends_on;
};

class Swipe : public Menu, public testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, GlidesToTheBoxTheTravelPicks) {
    const SwipeCase c = GetParam();
    globals().scroll = -1024.0 * (c.start_box - 1);
    sim.step();
    ASSERT_EQ(centred(), c.start_box);
    // Start on the side the finger moves away from, inside the drag band.
    const double x0 = c.travel < 0 ? 1900 : 20;
    swipe(x0, c.travel);
    settle();
    EXPECT_EQ(centred(), c.ends_on) << "travel " << c.travel;
}

INSTANTIATE_TEST_SUITE_P(Travel, Swipe,
                         testing::Values(SwipeCase{1, -49, 1}, SwipeCase{1, -50, 2},
                                         SwipeCase{1, -1055, 2}, SwipeCase{1, -1057, 3},
                                         SwipeCase{1, -1800, 3}, SwipeCase{3, 49, 3},
                                         SwipeCase{3, 50, 2}, SwipeCase{3, 1055, 2},
                                         SwipeCase{3, 1057, 1}, SwipeCase{5, -16, 5},
                                         SwipeCase{10, -600, 10}, SwipeCase{1, 600, 1}));

TEST_F(Menu, DragIsClampedAtBothEnds) {
    swipe(200, 700);  // box 1 cannot move right of the centre
    EXPECT_EQ(globals().scroll, 0);
    settle();
    EXPECT_EQ(centred(), 1);
    globals().scroll = -1024.0 * 9;
    sim.step();
    sim.press(1700, centre_y);
    sim.step();
    sim.move(1000, centre_y);
    sim.step();
    EXPECT_EQ(globals().scroll, -1024.0 * 9);
    sim.release();
    settle();
    EXPECT_EQ(centred(), 10);
}

TEST_F(Menu, TapOnASideBoxGlidesItInIn27FramesThenASecondTapOpensIt) {
    sim.tap(centre_x + 1024 - 300, centre_y);  // on box 2, off the centre
    EXPECT_EQ(globals().selected, box(2).id());
    const std::int64_t released = sim.frame();
    sim.step(25);
    EXPECT_NE(box(2).x, centre_x);
    sim.step();
    EXPECT_EQ(sim.frame() - released + 1, 27);  // the release frame counts as the first
    EXPECT_EQ(globals().scroll, -1024);         // 26 steps of 38 and one of 36
    sim.step();
    EXPECT_EQ(box(2).x, centre_x);
    EXPECT_EQ(globals().selected, 0);
    EXPECT_TRUE(sim.sounds_since(released).empty());
    sim.tap(centre_x, centre_y);
    const std::int64_t second = sim.frame();
    EXPECT_EQ(sim.sounds_since(second),
              (std::vector<harness::PlayedSound>{{"snd_button", 0, second}}));
    EXPECT_EQ(sim.room(), "rm_sub2");
}

TEST_F(Menu, ATapWithTravelOf16To49OpensNothing) {
    swipe(centre_x, -30);
    settle();
    EXPECT_EQ(sim.room(), "rm_main");
    EXPECT_EQ(centred(), 1);
}

TEST_F(Menu, AHoldAnywhereStopsTheGlideAndForgetsTheSelectedBox) {
    sim.tap(centre_x + 1024 - 300, centre_y);
    sim.step(5);
    const double mid = globals().scroll;
    ASSERT_LT(mid, 0);
    sim.press(1800, 30);  // outside the drag band, as on a button
    sim.step(3);
    EXPECT_EQ(globals().scroll, mid);
    EXPECT_EQ(globals().selected, 0);
    sim.release();  // travel of this hold: none (it never entered the band) - nearest box
    settle();
    EXPECT_EQ(centred(), 1);
}

TEST_F(Menu, AHoldOutsideTheBandDoesNotDragUntilItSlidesIn) {
    sim.press(1500, 50);
    sim.step();
    sim.move(1300, 60);
    sim.step();
    EXPECT_EQ(globals().scroll, 0);
    sim.move(1200, 200);  // enters the band: the drag starts here
    sim.step();
    EXPECT_EQ(globals().mouse_start, 1200);
    EXPECT_EQ(globals().scroll, 0);
    sim.move(1100, 200);
    sim.step();
    EXPECT_EQ(globals().scroll, -100);
    sim.move(1000, 1050);  // out again: the row stays
    sim.step();
    EXPECT_EQ(globals().scroll, -100);
    sim.move(900, 900);  // back in: the same drag goes on from the same start
    sim.step();
    EXPECT_EQ(globals().scroll, -300);
}

TEST_F(Menu, AHeldBoxShrinksOverThreeFramesAndComesBackAtOnce) {
    sim.press(centre_x, centre_y);
    sim.step();
    EXPECT_NEAR(box(1).downscale, 0.1, 1e-9);
    sim.step(2);
    EXPECT_NEAR(box(1).downscale, 0.3, 1e-9);
    sim.step(2);
    EXPECT_NEAR(box(1).downscale, 0.3, 1e-9);
    sim.move(centre_x + 500, centre_y + 400);  // off the box, still held
    sim.step();
    EXPECT_EQ(box(1).downscale, 0);
    sim.move(centre_x, centre_y);
    sim.step();
    EXPECT_NEAR(box(1).downscale, 0.1, 1e-9);
    sim.release();
    sim.step();
    EXPECT_EQ(box(1).downscale, 0);
}

TEST_F(Menu, ComingBackFromAnActivityShowsTheBoxThatWasOpened) {
    enter("rm_sub1");
    globals().scroll = -1024.0 * 4;
    sim.step();
    sim.tap(centre_x, centre_y);
    ASSERT_EQ(sim.room(), "rmsequence1");
    sim.tap(1856, 64);  // its close button
    sim.step(4);
    ASSERT_EQ(sim.room(), "rm_sub1");
    close_ad();
    sim.step(30);
    EXPECT_EQ(centred(), 5);
}

struct StoredCase {
    double right_of_centre;  // where the opened box stood when it was opened
    double last_pointer_x;   // where the finger last lifted
    int comes_back_to;       // relative to the opened box
};

class StoredOffCentre : public Menu, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredOffCentre, GlidesToTheBoxOrItsLeftNeighbour) {
    const StoredCase c = GetParam();
    // Box 3 of rm_sub6 stored off the centre, and the finger last lifted at last_pointer_x.
    sim.goto_room("rm_farm_01");
    globals().save[static_cast<std::size_t>(rt::GameProbe::room_index_of(sim.game(), "rm_sub6"))] =
        -1024.0 * 2 + c.right_of_centre;
    sim.press(c.last_pointer_x, 1060);
    sim.step();
    sim.release();
    sim.step();
    enter("rm_sub6");
    settle();
    EXPECT_EQ(centred(), 3 + c.comes_back_to)
        << c.right_of_centre << " right, finger at " << c.last_pointer_x;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredOffCentre,
                         testing::Values(StoredCase{40, 60, -1}, StoredCase{40, 49, 0},
                                         StoredCase{31, 600, 0}, StoredCase{-200, 600, 0},
                                         StoredCase{200, 1900, -1}));

TEST_F(Menu, TheMenuTableHas42RowsAndEveryRoomExists) {
    EXPECT_EQ(shell::menu_table().size(), 42u);
    for (const shell::MenuEntry& e : shell::menu_table()) {
        EXPECT_GE(rt::GameProbe::room_index_of(sim.game(), e.opens), 0) << e.opens;
    }
}

}  // namespace
