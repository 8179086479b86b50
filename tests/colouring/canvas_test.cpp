// The canvas: strokes of circles one unit apart, painted or erased, never where a tool
// button is under the finger, and a canvas that the platform loses or cannot make.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/colouring/colouring_fixture.h"

namespace {

using namespace colouring_test;

// A move from (500, 400) by dx and dy, and the number of circles expected in the frame of that
// move alone.
struct MoveCase {
    const char* name;
    double dx;
    double dy;
    int circles;
};
// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class StrokeCircles : public Pad, public testing::WithParamInterface<MoveCase> {};

TEST_P(StrokeCircles, AMoveStampsOneCirclePerUnitOfItsLengthAndOneMore) {
    const MoveCase& c = GetParam();
    step_to(1);
    press(500, 400);
    EXPECT_EQ(circles(), 1) << "the press frame's single dot";
    move(500 + c.dx, 400 + c.dy);
    // The length is rounded down before one is added: (1.5, 2) is 2.5 long and gives 3 circles,
    // (360, 480) is 600 long and gives 601. The jump is about 1342 long and still gives 601, so
    // its circles lie more than one unit apart.
    EXPECT_EQ(circles(), c.circles);
    sim->step();
    EXPECT_EQ(circles(), 1) << "a still finger stamps one";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StrokeCircles,
    testing::Values(MoveCase{"Three", 3, 0, 4}, MoveCase{"TwoAndAHalf", 1.5, 2, 3},
                    MoveCase{"SixHundred", 360, 480, 601},
                    // Only a pointer jump goes farther: its circles are spread along it.
                    MoveCase{"AJumpAcrossTheRoom", 1200, 600, 601}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(Pad, APaintedStrokeAndAnErasedPartOfItInTheCanvasPixels) {
    step_to(1);
    EXPECT_EQ(pixel(500, 500), 0u);
    stroke({{300, 500}, {700, 500}});
    const std::uint32_t red = opaque(brushcolors[0]);
    for (const int x : {300, 450, 500, 550, 700}) EXPECT_EQ(pixel(x, 500), red) << x;
    EXPECT_EQ(pixel(500, 515), red) << "within the radius of 16";
    // The samples at 515 and 517 sit one pixel to either side of the edge at 516, so the check
    // does not hang on how the edge itself is rasterised.
    EXPECT_EQ(pixel(500, 517), 0u);
    EXPECT_EQ(pixel(284, 500), red) << "the first dot's edge";
    EXPECT_EQ(pixel(282, 500), 0u);

    choose("obj_erase");
    // Erases across the middle of the red line, then goes down over pixels that were never
    // painted.
    stroke({{450, 500}, {550, 500}, {550, 800}});
    for (const int x : {450, 500, 550}) EXPECT_EQ(pixel(x, 500), 0u) << x;
    EXPECT_EQ(pixel(500, 515), 0u);
    // 30 units left of the erased part, so the eraser reaches less far than that.
    EXPECT_EQ(pixel(420, 500), red) << "the stroke beyond the eraser stays";
    EXPECT_EQ(pixel(650, 510), red);
    EXPECT_EQ(pixel(550, 700), 0u) << "erasing an empty canvas leaves it transparent";

    choose("obj_brush_small");
    // Without scrolling, y 610 over a cell height of 150 falls in cell 4. The pick also turns the
    // eraser off, so the next stroke paints.
    tap(strip_x, 4 * 150 + 10);  // cell 4, a pale red
    stroke({{1000, 300}, {1100, 300}});
    EXPECT_EQ(pixel(1050, 307), opaque(brushcolors[4]));
    EXPECT_EQ(pixel(1050, 309), 0u) << "the small brush's radius is 8";
}

// A finger reported far outside the room paints the line up to the room's edge, as a
// stroke of circles one unit apart would, and no farther.
TEST_F(Pad, AJumpFarOutOfTheRoomPaintsUpToItsEdge) {
    step_to(1);
    press(500, 500);
    move(-1e300, 500);
    // From x 500 to x -16 there are 516 units, and one circle more for the starting point.
    EXPECT_EQ(circles(), 517) << "a unit apart from x 500 to the room's edge less the radius";
    for (const int x : {0, 100, 250, 499}) EXPECT_EQ(pixel(x, 500), opaque(brushcolors[0])) << x;
    EXPECT_EQ(pixel(250, 520), 0u);
    release();
}

TEST_F(Pad, NothingIsPaintedUnderTheStripOrWhileTheFingerIsOnATool) {
    step_to(1);
    press(1750, 500);
    EXPECT_EQ(circles(), 0) << "the strip's edge";
    move(1740, 500);
    // The place in the strip was remembered although nothing was painted there: 10 units from x
    // 1750 to 1740 and one more make 11.
    EXPECT_EQ(circles(), 11) << "from its last place in the strip";
    EXPECT_EQ(pixel(1749, 500), opaque(brushcolors[0]));
    release();

    press(tool_press_x, 250);
    EXPECT_EQ(circles(), 0) << "a press on a tool paints nothing";
    move(400, 250);
    // 300 units from x 100 to x 400, and one more.
    EXPECT_EQ(circles(), 301) << "a stroke leaving a tool paints from it";
    move(tool_press_x, 400);
    EXPECT_EQ(circles(), 0);
    release();
    // What counts is where the finger is, not what the circles cover: the stroke that left the
    // tool has painted the canvas beneath it.
    EXPECT_EQ(pixel(tool_press_x, 250), opaque(brushcolors[0])) << "under the button";

    // The outline and the page buttons take paint like any other place.
    press(900, 540);
    EXPECT_EQ(circles(), 1);
    release();
    press(1650, 975);
    EXPECT_EQ(circles(), 1);
    release();
}

TEST_F(Pad, ANewHoldStartsWithADotOfItsOwn) {
    step_to(1);
    stroke({{400, 400}, {410, 400}});
    press(900, 900);
    EXPECT_EQ(circles(), 1);
    // A line joining the last hold's end at (410, 400) to (900, 900) would pass within the brush
    // radius of this pixel.
    EXPECT_EQ(pixel(650, 650), 0u);
    release();
}

TEST_F(Pad, ALostCanvasIsMadeAgainBlank) {
    step_to(1);
    stroke({{400, 400}, {500, 400}});
    const rt::SurfaceId first = pad().canvas();
    sim->platform().lose_surfaces();
    sim->step();
    // A new id shows that a new surface was made, and the blank pixel below that the old stroke is
    // not replayed into it.
    EXPECT_NE(pad().canvas(), first);
    EXPECT_EQ(sim->platform().surface_count(), 1);
    EXPECT_EQ(pixel(450, 400), 0u);
    stroke({{600, 400}});
    EXPECT_EQ(pixel(600, 400), opaque(brushcolors[0]));
    EXPECT_EQ(sim->platform().stray_surface_calls(), 0);
}

TEST_F(Pad, ACanvasThatCannotBeMadeIsNeitherDrawnIntoNorFreed) {
    sim->platform().refuse_surfaces(true);
    step_to(1);
    stroke({{400, 400}, {500, 400}});
    // An id of 0 stands for having no canvas.
    EXPECT_EQ(pad().canvas(), 0);
    EXPECT_EQ(circles(), 0);
    sim->platform().refuse_surfaces(false);
    sim->step();
    EXPECT_NE(pad().canvas(), 0) << "the next frame tries again";
    // Refusal is switched on before the loss, so the following frames cannot make a new canvas.
    // The page is then left without one, and its end must not free a surface that is gone.
    sim->platform().refuse_surfaces(true);
    sim->platform().lose_surfaces();
    press(400, 400);
    const rt::Instance& next = sim->only("obj_coloring_next_btn");
    tap(next.x, next.y);
    ASSERT_TRUE(sim->step_until_room("rm_coloring_02", 30));
    EXPECT_EQ(sim->platform().stray_surface_calls(), 0);
}

}  // namespace
