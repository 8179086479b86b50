// The palette strip: a tap picks the cell under the finger, a hold scrolls the strip one to
// one between its ends.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/colouring/colouring_fixture.h"

namespace {

using namespace colouring_test;

struct TapCase {
    const char* name;
    double x;
    double press_y;
    std::vector<double> moves;  // the finger's y in the frames between press and release
    std::optional<int> picked;
};
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class PaletteTap : public Pad, public testing::WithParamInterface<TapCase> {};

// The eraser is on before the tap, so that any pick shows: a pick turns it off.
TEST_P(PaletteTap, PicksTheCellUnderTheFingerOnlyForATap) {
    const TapCase& c = GetParam();
    step_to(1);
    choose("obj_erase");
    press(c.x, c.press_y);
    for (const double y : c.moves) move(c.x, y);
    release();
    if (c.picked) {
        EXPECT_EQ(brush().brushcolor, brushcolors[static_cast<std::size_t>(*c.picked)]);
        EXPECT_EQ(brush().erase, 0);
    } else {
        EXPECT_EQ(brush().brushcolor, brushcolors[0]);
        EXPECT_EQ(brush().erase, 1);
    }
    EXPECT_EQ(brush().brushsize, 16) << "a tap leaves the radius";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PaletteTap,
    testing::Values(TapCase{"Still", strip_x, 200, {}, 1}, TapCase{"TopEdge", strip_x, 0, {}, 0},
                    TapCase{"OnTheLineBetweenTwoCellsTheUpperOne", strip_x, 300, {}, 1},
                    TapCase{"JustBelowTheLine", strip_x, 301, {}, 2},
                    TapCase{"BottomOfTheRoom", strip_x, 1080, {}, 7},
                    TapCase{"RightEdge", 1920, 200, {}, 1},
                    TapCase{"JitterWithinFifteen", strip_x, 200, {206, 215}, 1},
                    // The strip follows the finger: a tap that slips stays on its cell.
                    TapCase{"SlippedAcrossALine", strip_x, 305, {292}, 2},
                    TapCase{"MovedSixteenIsAScroll", strip_x, 200, {216}, std::nullopt},
                    TapCase{
                        "BackWhereItStartedIsStillAScroll", strip_x, 600, {500, 600}, std::nullopt},
                    TapCase{"OnTheStripsLeftEdge", 1750, 200, {}, std::nullopt}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST_F(Pad, OnlyAHoldThatWasInTheStripTapsAndAgainstItsOwnStart) {
    step_to(1);
    tap(strip_x, 200);
    ASSERT_EQ(brush().brushcolor, brushcolors[1]);
    choose("obj_erase");
    // From the canvas into the strip and up within one frame, at the last tap's y.
    press(800, 200);
    sim->move(strip_x, 200);
    sim->release();
    sim->step();
    EXPECT_EQ(brush().erase, 1);
    // Down and up within one frame in the strip: a tap.
    sim->press(strip_x, 500);
    sim->release();
    sim->step();
    EXPECT_EQ(brush().erase, 0);
    EXPECT_EQ(brush().brushcolor, brushcolors[3]);
}

TEST_F(Pad, AHoldThatBeginsInTheFrameTheLastEndsHasAStartOfItsOwn) {
    step_to(1);
    press(strip_x, 900);
    move(strip_x, 100);
    ASSERT_EQ(pad().strip().scroll, -800);
    // The finger lifts and comes down again between two frames, where the last hold began.
    sim->release();
    sim->press(strip_x, 900);
    sim->step();
    EXPECT_EQ(pad().strip().scroll, -800) << "the strip stays where the last hold left it";
    release();
    EXPECT_EQ(brush().brushcolor, brushcolors[11]) << "a still hold is a tap, at -800";
    press(strip_x, 500);
    move(strip_x, 300);
    sim->release();
    sim->press(strip_x, 300);
    sim->step();
    move(strip_x, 350);
    EXPECT_EQ(pad().strip().scroll, -950) << "the new hold scrolls from its own start";
    release();
}

TEST_F(Pad, TheStripFollowsTheFingerOneToOneAndStopsAtItsEnds) {
    step_to(1);
    const auto scroll = [&] { return pad().strip().scroll; };
    press(strip_x, 900);
    EXPECT_EQ(scroll(), 0);
    move(strip_x, 700);
    EXPECT_EQ(scroll(), -200);
    move(strip_x, 950);
    EXPECT_EQ(scroll(), 0) << "the top cell stays at the top of the room";
    move(strip_x, 100);
    EXPECT_EQ(scroll(), -800);
    release();
    sim->step(3);
    EXPECT_EQ(scroll(), -800) << "no glide";
    for (int hold = 0; hold < 7; ++hold) {
        press(strip_x, 1080);
        move(strip_x, 0);
        release();
    }
    EXPECT_EQ(scroll(), -(7500 - 1080)) << "the last cell's edge meets the room's";
    // A hold that leaves the strip keeps its start and takes it up again when it comes back.
    press(strip_x, 500);
    move(strip_x, 800);
    EXPECT_EQ(scroll(), -(7500 - 1080) + 300);
    move(1000, 100);
    EXPECT_EQ(scroll(), -(7500 - 1080) + 300);
    move(1751, 900);
    EXPECT_EQ(scroll(), -(7500 - 1080) + 400);
    move(1750, 950);
    EXPECT_EQ(scroll(), -(7500 - 1080) + 450) << "the strip's left edge belongs to it";
    release();
}

TEST_F(Pad, AHoldFromTheCanvasScrollsFromWhereItEntersTheStrip) {
    step_to(1);
    press(1000, 400);
    move(1700, 450);
    EXPECT_GT(circles(), 0);
    move(strip_x, 500);
    EXPECT_EQ(circles(), 0);
    EXPECT_EQ(pad().strip().scroll, 0);
    move(strip_x, 300);
    EXPECT_EQ(pad().strip().scroll, -200);
    release();
    EXPECT_EQ(brush().brushcolor, brushcolors[0]) << "a scroll picks nothing";
}

TEST(PaletteStripRoom, AStripThatFitsTheRoomNeverScrolls) {
    rt::Catalogue catalogue = rooms::app_catalogue();
    catalogue.rooms.push_back(
        {.name = "rm_tall", .height = 7500, .placements = {{.type = "obj_notepad"}}});
    harness::Sim sim(std::move(catalogue));
    sim.goto_room("rm_tall");
    const auto& pad = dynamic_cast<const colouring::Notepad&>(sim.only("obj_notepad"));
    sim.press(strip_x, 3000);
    sim.step();
    sim.move(strip_x, 1000);
    sim.step();
    EXPECT_EQ(pad.strip().scroll, 0);
    sim.release();
    sim.step();
    EXPECT_EQ(pad.brush().brushcolor, brushcolors[0]) << "the hold moved: no tap";
    sim.tap(strip_x, 7400);
    EXPECT_EQ(pad.brush().brushcolor, brushcolors[49]);
}

}  // namespace
