/*
 * Checks the box tests and the clipping of a line to a box, both of which count the edges as
 * inside. The clipping cases run through one parameterized test against a single box, and include
 * lines so long that their arithmetic rounds or overflows.
 */
#include "runtime/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, EdgesCountAsInside) {
    const rt::Box box{0, 0, 10, 20};
    EXPECT_TRUE(rt::point_in_box(box, 10, 20));
    EXPECT_TRUE(rt::point_in_box(box, 0, 0));
    EXPECT_FALSE(rt::point_in_box(box, 10.001, 5));
    // The corners are given with the larger one first, so their order must not matter.
    EXPECT_TRUE(rt::point_in_rect(5, 5, 10, 10, 0, 0));
}

struct ClipCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* name;
    rt::Segment line;
    std::optional<rt::Segment> inside;
};

class ClipSegment : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipSegment, KeepsThePartInsideTheBox) {
    const rt::Box box{0, 0, 100, 50};
    const auto got = rt::clip_segment(GetParam().line, box);
    // Stops the test on a mismatch, so the expected segment below is read only when there is one.
    ASSERT_EQ(got.has_value(), GetParam().inside.has_value());
    if (got) {
        EXPECT_DOUBLE_EQ(got->x1, GetParam().inside->x1);
        EXPECT_DOUBLE_EQ(got->y1, GetParam().inside->y1);
        EXPECT_DOUBLE_EQ(got->x2, GetParam().inside->x2);
        EXPECT_DOUBLE_EQ(got->y2, GetParam().inside->y2);
    }
}

// "Across" rises 50 over 200 units, a quarter per unit, so it enters at y = 12.5 and leaves at
// 37.5.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClipSegment,
    testing::Values(
        ClipCase{"Inside", {10, 10, 90, 40}, rt::Segment{10, 10, 90, 40}},
        ClipCase{"OutToTheRight", {50, 25, 150, 25}, rt::Segment{50, 25, 100, 25}},
        ClipCase{"Across", {-50, 0, 150, 50}, rt::Segment{0, 12.5, 100, 37.5}},
        ClipCase{"Missing", {-10, -10, 200, -5}, std::nullopt},
        ClipCase{"FarAway", {50, 25, 1e300, 25}, rt::Segment{50, 25, 100, 25}},
        ClipCase{"WiderThanADouble", {-1.7e308, 25, 1.7e308, 25}, std::nullopt},
        // Far out, the way out rounds onto the far end, the way in onto the near one.
        ClipCase{"LeavingRoundsToTheFarEnd", {50, -1e308, 100, 1e12}, rt::Segment{100, 0, 100, 50}},
        ClipCase{
            "EnteringRoundsToTheNearEnd", {-1e-310, 25, 1e308, 25}, rt::Segment{0, 25, 100, 25}},
        ClipCase{"APoint", {20, 20, 20, 20}, rt::Segment{20, 20, 20, 20}}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

}  // namespace
