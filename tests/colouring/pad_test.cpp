// The pad of a colouring page: its brush at the start of a page, the tools it makes, and
// the brush kept from page to page until the main menu's obj_settings clears it.
#include <gtest/gtest.h>

#include <array>

#include "tests/colouring/colouring_fixture.h"

namespace {

using namespace colouring_test;

// Follows the brush through its life: the default on a first page, the choices carried from page
// to page, and the clearing of them in the main menu. The tests choose tools and colours by
// tapping, change rooms through the buttons and then read the game's BrushSettings, which outlives
// the rooms. The canvas and the strip's scroll belong to a single visit and start afresh. The
// tools reach their places only in a step, so positions are read after one.
constexpr std::array<const char*, 4> tools{"obj_brush_small", "obj_brush_medium", "obj_brush_large",
                                           "obj_erase"};

TEST_F(Pad, TheFirstPadStartsWithTheDefaultBrushAndItsFourTools) {
    EXPECT_EQ(brush().brushsizes, (std::array<double, 3>{8, 16, 22}));
    EXPECT_EQ(brush().brushsize, 16);
    EXPECT_EQ(brush().brushcolor, (rt::Colour{167, 0, 0}));
    EXPECT_EQ(brush().erase, 0);
    EXPECT_EQ(pad().depth, -10);
    // In the same order as the tools above: index i pairs a name with its y.
    const std::array<double, 4> ys{250, 400, 550, 700};
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const rt::Instance& tool = sim->only(tools[i]);
        EXPECT_EQ(tool.y, ys[i]) << tools[i];
        EXPECT_EQ(tool.x, 0) << tools[i] << " until its first step";
        // A smaller depth is nearer the viewer. The tools lie between the pad at -10 and the
        // outline, so paint never covers a tool.
        EXPECT_LT(tool.depth, pad().depth) << tools[i] << " stands in front of the paint";
        EXPECT_GT(tool.depth, sim->only("obj_coloring_out_1").depth) << tools[i];
    }
    EXPECT_EQ(pad().canvas(), 0) << "no canvas before the first drawing";
    EXPECT_EQ(sim->platform().surface_count(), 0);
    step_to(1);  // the first drawn frame: a blank canvas, and each tool where it belongs
    ASSERT_TRUE(sim->game().renderer().surface_exists(pad().canvas()));
    EXPECT_EQ(sim->platform().surface_count(), 1);
    // A grid of 18 rows by 35 columns that ends short of the strip at x 1750. ASSERT stops at the
    // first painted pixel instead of reporting hundreds.
    for (int y = 0; y < 1080; y += 60) {
        for (int x = 0; x < 1750; x += 50) ASSERT_EQ(pixel(x, y), 0u) << x << ", " << y;
    }
    EXPECT_EQ(x_of("obj_brush_medium"), current_x);
    for (const char* t : {"obj_brush_small", "obj_brush_large", "obj_erase"}) {
        EXPECT_EQ(x_of(t), back_x) << t;
    }
}

TEST_F(Pad, TheBrushIsKeptForTheNextPageAndForAPageVisitedAgain) {
    step_to(1);
    choose("obj_brush_small");
    tap(strip_x, 375);  // cell 2
    // The eraser comes last because picking a colour turns it off. It leaves the radius alone, so
    // the small brush's 8 is still expected on the next page.
    choose("obj_erase");
    const rt::Instance& next = sim->only("obj_coloring_next_btn");
    tap(next.x, next.y);
    ASSERT_TRUE(sim->step_until_room("rm_coloring_02", 30));
    EXPECT_EQ(brush().s_brushsize, 8);
    EXPECT_EQ(brush().brushsize, 8);
    EXPECT_EQ(brush().brushcolor, brushcolors[2]);
    EXPECT_EQ(brush().erase, 1) << "a page left erasing starts erasing";
    // The settings are already right on entering, but the tools stand out or back only after a
    // step.
    sim->step();
    EXPECT_EQ(x_of("obj_erase"), current_x);
    EXPECT_EQ(x_of("obj_brush_small"), back_x);

    choose("obj_brush_large");
    // 1000 / 150 is 6.67, which is cell 6 in an unscrolled strip.
    tap(strip_x, 1000);  // cell 6
    stroke({{800, 500}, {900, 500}});
    const rt::Instance& previous = sim->only("obj_coloring_previous_btn");
    tap(previous.x, previous.y);
    ASSERT_TRUE(sim->step_until_room("rm_coloring_01", 30));
    // This frame draws the page and makes its canvas. A count of 1 afterwards means that the
    // earlier page's canvas is gone.
    sim->step();
    EXPECT_EQ(brush().brushsize, 22);
    EXPECT_EQ(brush().brushcolor, brushcolors[6]);
    EXPECT_EQ(brush().erase, 0);
    EXPECT_EQ(pad().strip().scroll, 0);
    EXPECT_EQ(sim->platform().surface_count(), 1) << "the last page's canvas was freed";
    EXPECT_EQ(pixel(850, 500), 0u) << "the page comes back blank";
}

TEST_F(Pad, TheMainMenuClearsTheKeptBrushSoTheNextVisitStartsWithTheDefault) {
    step_to(1);
    choose("obj_brush_large");
    choose("obj_erase");
    const rt::Instance& back = sim->only("obj_sub_menu_back_btn");
    tap(back.x, back.y);
    ASSERT_TRUE(sim->step_until_room("rm_main", 30));
    // The kept values are already unset on arrival in the main menu, before a colouring page is
    // entered again. With nothing kept, the next pad falls back to radius 16, the first colour and
    // no eraser.
    EXPECT_FALSE(brush().s_brushsize);
    EXPECT_FALSE(brush().s_brushcolor);
    EXPECT_FALSE(brush().s_erase);
    enter("rm_coloring_01");
    EXPECT_EQ(brush().brushsize, 16);
    EXPECT_EQ(brush().brushcolor, brushcolors[0]);
    EXPECT_EQ(brush().erase, 0);
}

}  // namespace
