// Hit areas, collisions and leaving the room area.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using probe::Log;
using probe::World;

// Checks the geometry behind hit areas, then two events that rest on it. The box tests call the
// functions directly, with no game running: a case gives the scales and angle, and the upright box
// that must enclose the result. The event tests run a small world frame by frame, let a create
// handler set the speed, and search the probe log for the frames in which a handler ran. The log
// is read after stepping, so its frame numbers are the result under test.
struct BoxCase {
    double xscale, yscale, angle;
    rt::Box expected;
};

class HitArea : public testing::TestWithParam<BoxCase> {};

// The 100 × 100 test picture has its origin in its middle; the instance stands at (500, 300).
TEST_P(HitArea, ScaledAboutTheOriginAndRotated) {
    const BoxCase c = GetParam();
    const auto box = rt::transformed_box(100, 100, 50, 50, 500, 300, c.xscale, c.yscale, c.angle);
    // The result is empty when a scale is zero, so it has to be checked before it is read.
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->left, c.expected.left, 1e-9);
    EXPECT_NEAR(box->top, c.expected.top, 1e-9);
    EXPECT_NEAR(box->right, c.expected.right, 1e-9);
    EXPECT_NEAR(box->bottom, c.expected.bottom, 1e-9);
}

// Each edge lies 50 times its scale from (500, 300): at 1.3 that is 65, so left is 435 and top
// 235. Mirroring with -1 must still leave left below right. Turning by 90 swaps the half sizes 100
// and 25; at 45 the corners, 50 times the root of 2 away, set the edges.
INSTANTIATE_TEST_SUITE_P(Cases, HitArea,
                         testing::Values(BoxCase{1, 1, 0, {450, 250, 550, 350}},
                                         BoxCase{1.3, 1.3, 0, {435, 235, 565, 365}},
                                         BoxCase{-1, 1, 0, {450, 250, 550, 350}},
                                         BoxCase{2, 0.5, 90, {475, 200, 525, 400}},
                                         BoxCase{
                                             1,
                                             1,
                                             45,
                                             {500 - 70.71067811865476, 300 - 70.71067811865476,
                                              500 + 70.71067811865476, 300 + 70.71067811865476}}));

// A zero on either axis alone gives no box at all, rather than one without width.
TEST(HitArea, ZeroScaleHasNoArea) {
    EXPECT_FALSE(rt::transformed_box(100, 100, 50, 50, 0, 0, 0, 1, 0));
    EXPECT_FALSE(rt::transformed_box(100, 100, 50, 50, 0, 0, 1, 0, 0));
}

// The origin is the top left corner here, so the box runs from 100 to 300 across and 100 to 200
// down. A point inside is at distance 0, and x 320 is 20 past the right edge.
TEST(HitArea, OffCentreOriginAndDistanceToAPoint) {
    const auto box = rt::transformed_box(200, 100, 0, 0, 100, 100, 1, 1, 0);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(rt::box_distance_to_point(*box, 150, 150), 0);
    EXPECT_DOUBLE_EQ(rt::box_distance_to_point(*box, 320, 150), 20);
    EXPECT_DOUBLE_EQ(rt::box_distance_to_point(*box, 330, 240), 50);  // 30, 40 off a corner
}

TEST(Collision, EveryFrameOfOverlapAfterMotion) {
    // a falls 40 a frame from y 300 through b at y 500.
    World w(
        {"a", "b"},
        {{.name = "one",
          .placements = {{.type = "a", .x = 500, .y = 300}, {.type = "b", .x = 500, .y = 500}}}});
    // Objects stand in the order of the type names, so index 0 is "a". Only "a" lists the other
    // type, which is why "b" logs no collision.
    w.catalogue.objects[0].collides_with = {"b"};
    w.hooks["a"].create = [](rt::Instance& s) { s.vspeed = 40; };
    auto& sim = w.start();
    sim.step(8);
    std::vector<std::int64_t> frames;
    for (std::int64_t f = 1; f <= 8; ++f) {
        for (const auto& line : w.at(f)) {
            if (line == "collision a") frames.push_back(f);
        }
    }
    // y after frame f is 300 + 40f; overlap while |y - 500| <= 100: frames 3 to 7.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 4, 5, 6, 7}));
    // Both steps come before the collision, so the handler sees positions after the frame's
    // motion.
    EXPECT_EQ(w.logic_at(3), (Log{"step a", "step b", "collision a"}));
}

TEST(Collision, LeavingTheRoomAreaFiresOnceWhenWhollyOutside) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 120}}}});
    w.hooks["a"].create = [](rt::Instance& s) { s.vspeed = -20; };
    auto& sim = w.start();
    // Three frames more than needed: a handler that ran in every frame spent outside would add 10,
    // 11 and 12 to the list.
    sim.step(12);
    std::vector<std::int64_t> frames;
    for (std::int64_t f = 1; f <= 12; ++f) {
        for (const auto& line : w.at(f)) {
            if (line == "outside a") frames.push_back(f);
        }
    }
    // Bottom edge 170 - 20f goes below 0 at frame 9 (y -60, bottom -10).
    EXPECT_EQ(frames, (std::vector<std::int64_t>{9}));
}

}  // namespace
