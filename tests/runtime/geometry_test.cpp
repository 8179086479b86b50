#include "runtime/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, EdgesCountAsInside) {
    const rt::Box box{0, 0, 10, 20};
    EXPECT_TRUE(rt::point_in_box(box, 10, 20));
    EXPECT_TRUE(rt::point_in_box(box, 0, 0));
    EXPECT_FALSE(rt::point_in_box(box, 10.001, 5));
    EXPECT_TRUE(rt::point_in_rect(5, 5, 10, 10, 0, 0));
}
}  // namespace
