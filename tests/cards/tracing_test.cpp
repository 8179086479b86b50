/*
 * Drives the crayon of a tracing room with simulated presses and moves, and compares two views of
 * the result: the dots the trail holds, and what the simulated platform counted as drawn. Input
 * given to the simulator takes effect in the next step, so each test steps before it looks. The
 * platform's draw and circle counts cover the last frame only, which is why some tests run an idle
 * frame first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "cards/crayon_trail.h"
#include "tests/harness/room_test.h"

namespace {

using cards::CrayonTrail;
using Room = harness::RoomTest;

class Tracing : public Room {
protected:
    void SetUp() override { enter("rm_tracing_num_8"); }
    // Looks the crayon up on each call, so after a room change it yields the new room's crayon.
    // The cast is unchecked and relies on this type name belonging to a CrayonTrail.
    const CrayonTrail& crayon() const {
        return static_cast<const CrayonTrail&>(sim->only("obj_tracing_crayon"));
    }
    // A stroke: pressed at the first point, moved through the others a frame each, lifted.
    void stroke(std::initializer_list<std::pair<double, double>> points) {
        // Only the first point is a press. Three points take four frames: one for each point and
        // one for the release.
        bool first = true;
        for (const auto& [x, y] : points) {
            first ? sim->press(x, y) : sim->move(x, y);
            first = false;
            sim->step();
        }
        sim->release();
        sim->step();
    }
};

TEST_F(Tracing, TheRoomShowsTheDottedNumeralAndTheWayBack) {
    EXPECT_EQ(sim->only("obj_numbers_tracing_back").depth, -50);
    const auto pictures = sim->all("obj_picture");
    int digits = 0;
    for (const rt::Instance* p : pictures) digits += p->picture->name == "spr_trace_digits";
    EXPECT_EQ(digits, 1);
    EXPECT_TRUE(crayon().dots().empty());
}

TEST_F(Tracing, AStrokeLeavesADotTrailCloseEnoughToReadAsALine) {
    stroke({{500, 500}, {600, 500}, {600, 650}});
    const auto& dots = crayon().dots();
    // Stops the test on a short trail, because front() and back() below need a dot to exist.
    ASSERT_GE(dots.size(), 3u);
    EXPECT_EQ(dots.front().x, 500);
    EXPECT_EQ(dots.front().y, 500);
    EXPECT_EQ(dots.back().x, 600);
    EXPECT_EQ(dots.back().y, 650);
    for (std::size_t i = 1; i < dots.size(); ++i) {
        // The small allowance covers rounding in the distance. The bound must hold across the
        // corner at (600, 500) as well as along the straight parts.
        EXPECT_LE(std::hypot(dots[i].x - dots[i - 1].x, dots[i].y - dots[i - 1].y),
                  CrayonTrail::spacing + 1e-9);
    }
}

TEST_F(Tracing, StrokesAreNotJoinedAndMovesWithoutTheFingerDrawNothing) {
    stroke({{400, 400}, {420, 400}});
    const std::size_t after_first = crayon().dots().size();
    sim->move(1200, 800);  // the finger is up
    sim->step();
    EXPECT_EQ(crayon().dots().size(), after_first);
    stroke({{1200, 800}});
    // Exactly one new dot: had the strokes been joined, the gap from (420, 400) to (1200, 800)
    // would have been filled with dots too.
    ASSERT_EQ(crayon().dots().size(), after_first + 1);
    EXPECT_EQ(crayon().dots().back().x, 1200);
}

TEST_F(Tracing, TheTrailIsPaintedOnceAndRebuiltWhenTheSurfaceIsLost) {
    stroke({{500, 500}, {900, 500}});
    sim->step();
    EXPECT_EQ(sim->platform().surface_count(), 1);
    // Taken after a frame without input, so it counts just what an idle frame draws. The checks
    // below measure against it.
    const int steady = sim->platform().draws_last_frame();
    sim->step();
    EXPECT_EQ(sim->platform().draws_last_frame(), steady);  // nothing painted again
    sim->platform().lose_surfaces();
    sim->step();
    EXPECT_EQ(sim->platform().surface_count(), 1);
    // Each dot costs one draw on top of the idle frame, so the whole trail is repainted in the
    // single frame after the loss.
    EXPECT_EQ(sim->platform().draws_last_frame(),
              steady + static_cast<int>(crayon().dots().size()));
}

// Where no surface can be made (memory short), the trail waits for one: nothing is painted
// onto the screen in its place and no call names a surface that does not exist.
TEST_F(Tracing, ATrailWithoutItsSurfaceWaitsForOne) {
    sim->platform().refuse_surfaces(true);
    stroke({{500, 500}, {900, 500}});
    sim->step();
    EXPECT_EQ(sim->platform().circles_last_frame(), 0);
    EXPECT_EQ(sim->platform().stray_surface_calls(), 0);
    sim->platform().refuse_surfaces(false);
    sim->step();
    EXPECT_EQ(sim->platform().surface_count(), 1);
    // No input came in this frame, so the circles are the dots recorded while surfaces were
    // refused.
    EXPECT_EQ(sim->platform().circles_last_frame(), static_cast<int>(crayon().dots().size()));
}

TEST_F(Tracing, AScribbleKeepsABoundedTrail) {
    sim->press(100, 300);
    sim->step();
    for (int i = 0; i < 400; ++i) {
        // Each move crosses about 1700 units, with y going from 300 up to 699, so the dots soon
        // outnumber the limit. The limit is checked after every frame and not just at the end.
        sim->move(i % 2 == 0 ? 1800 : 100, 300 + i % 500);
        sim->step();
        ASSERT_LE(crayon().dots().size(), CrayonTrail::max_dots);
    }
    sim->release();
    sim->step();
    // A full trail gives up a part of its dots, not all of them. This lower bound fails if the
    // trail is cleared when full, or never filled.
    EXPECT_GT(crayon().dots().size(), CrayonTrail::max_dots - CrayonTrail::dropped_when_full);
    EXPECT_EQ(sim->platform().surface_count(), 1);
}

TEST_F(Tracing, AFarJumpOfTheFingerStampsOnlyOverTheRoom) {
    sim->press(500, 500);
    sim->step();
    // Out along a line and back: at most the room's diagonal in dots each way.
    const double diagonal =
        std::hypot(1920 + 2 * CrayonTrail::radius, 1080 + 2 * CrayonTrail::radius);
    // Two legs, out and back, each at most the diagonal of the room widened by the radius on every
    // side. The 2 added to each leg leaves room for dots at its ends.
    const auto most = static_cast<std::size_t>(2 * (diagonal / CrayonTrail::spacing + 2));
    for (const double far : {1e9, 1.7e10, 1e300, -1e300}) {
        SCOPED_TRACE(far);
        const std::size_t before = crayon().dots().size();
        const auto started = std::chrono::steady_clock::now();
        // The line is almost level: for 1e9 the finger ends at y 501, for 1.7e10 at y 517. At
        // 1e300 a squared distance would overflow a double.
        sim->move(far, 500 + far / 1e9);
        sim->step();
        sim->move(500, 500);
        sim->step();
        // A walk along the line dot by dot, outside the room as well, could not end within this
        // time.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
        EXPECT_LE(crayon().dots().size() - before, most);
    }
    for (const CrayonTrail::Dot& dot : crayon().dots()) {
        // The same as x between -radius and 1920 + radius: a dot's centre may lie outside the room
        // only as far as its circle can still touch it.
        ASSERT_LE(std::abs(dot.x - 960), 960 + CrayonTrail::radius);
        ASSERT_LE(std::abs(dot.y - 540), 540 + CrayonTrail::radius);
    }
    sim->release();
    sim->step();
}

TEST_F(Tracing, LeavingTheRoomWipesTheTrail) {
    stroke({{500, 500}, {700, 700}});
    const rt::Instance& next = sim->only("obj_numbers_next_btn");
    sim->tap(next.x, next.y);
    sim->step(5);
    ASSERT_EQ(sim->room(), "rm_tracing_num_9");
    // The old trail's surface is freed with its room, and the new crayon holds none while it has
    // no dots.
    EXPECT_EQ(sim->platform().surface_count(), 0);
    // The new room's crayon starts clean.
    EXPECT_TRUE(crayon().dots().empty());
}

TEST_F(Tracing, TheBackButtonLeadsToTheNumbersMenu) {
    const rt::Instance& back = sim->only("obj_numbers_tracing_back");
    sim->tap(back.x, back.y);
    sim->step(19);
    EXPECT_EQ(sim->room(), "rm_sub1");
}

}  // namespace
