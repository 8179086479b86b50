// The queries that the drag pieces and the colouring pad ask of the world: overlap at a
// given position, a point on an instance of a type, and the room's size.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using probe::World;

// The probe picture is 100 × 100 with its origin in its middle: "a" at (500, 500) covers
// 450 to 550 each way, "b" at (700, 500) covers 650 to 750 across.
World two_apart() {
    return World(
        {"a", "b"},
        {{.name = "one",
          .placements = {{.type = "a", .x = 500, .y = 500}, {.type = "b", .x = 700, .y = 500}}}});
}

struct MeetingCase {
    double x;
    double y;
    double scale;
    bool meets;
};

class PlaceMeeting : public testing::TestWithParam<MeetingCase> {};

TEST_P(PlaceMeeting, MovesTheHitAreaWithItsCurrentScales) {
    const MeetingCase c = GetParam();
    World w = two_apart();
    auto& sim = w.start();
    rt::Instance& a = sim.only("a");
    a.xscale = c.scale;
    a.yscale = c.scale;
    EXPECT_EQ(sim.game().place_meeting(a, c.x, c.y, "b"), c.meets);
    EXPECT_EQ(a.x, 500);  // asked, not moved
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceMeeting,
                         testing::Values(MeetingCase{500, 500, 1, false},
                                         MeetingCase{600, 500, 1, true},   // edges touch
                                         MeetingCase{599, 500, 1, false},  // 1 unit apart
                                         MeetingCase{601, 401, 1, true},   // a corner
                                         MeetingCase{550, 500, 2, true},   // 100 half-width
                                         MeetingCase{540, 500, 2, false},
                                         MeetingCase{640, 500, 0, false}));  // no area

TEST(PlaceMeeting, LeavesOutTheAskerAndTheDestroyed) {
    World w = two_apart();
    auto& sim = w.start();
    rt::Instance& a = sim.only("a");
    EXPECT_FALSE(sim.game().place_meeting(a, 500, 500, "a"));
    sim.game().destroy(sim.only("b"));
    EXPECT_FALSE(sim.game().place_meeting(a, 700, 500, "b"));
}

TEST(PointOnType, FindsAnyInstanceButTheOneLeftOut) {
    World w({"a", "b"}, {{.name = "one",
                          .placements = {{.type = "a", .x = 500, .y = 500},
                                         {.type = "a", .x = 580, .y = 500},
                                         {.type = "b", .x = 900, .y = 500}}}});
    auto& sim = w.start();
    rt::Game& g = sim.game();
    const auto as = sim.all("a");
    ASSERT_EQ(as.size(), 2u);
    EXPECT_TRUE(g.point_on_type(450, 550, "a"));  // the box's corner
    EXPECT_FALSE(g.point_on_type(449, 500, "a"));
    EXPECT_FALSE(g.point_on_type(450, 550, "a", as[0]));
    EXPECT_TRUE(g.point_on_type(540, 500, "a", as[0]));  // in both: the other counts
    EXPECT_FALSE(g.point_on_type(540, 500, "b"));
    g.destroy(*as[1]);
    EXPECT_FALSE(g.point_on_type(540, 500, "a", as[0]));
}

TEST(Room, SizeIsTheRoomsOwn) {
    World w({"a"}, {{.name = "one"}, {.name = "wide", .width = 3000, .height = 800}});
    auto& sim = w.start();
    EXPECT_EQ(sim.game().room_width(), 1920);
    EXPECT_EQ(sim.game().room_height(), 1080);
    sim.goto_room("wide");
    EXPECT_EQ(sim.game().room_width(), 3000);
    EXPECT_EQ(sim.game().room_height(), 800);
}

}  // namespace
