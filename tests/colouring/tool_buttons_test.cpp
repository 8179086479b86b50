// The tool buttons: a press chooses at once, and in the same frame the current tool stands
// out 15 units further right than the others.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "tests/colouring/colouring_fixture.h"

namespace {

using namespace colouring_test;

constexpr std::array<const char*, 4> tools{"obj_brush_small", "obj_brush_medium", "obj_brush_large",
                                           "obj_erase"};

// What the child does before looking: a tool's name is a press on it, "palette" a tap on
// the strip's cell 3, "slide" a hold from the canvas onto the small brush and up there.
struct ToolCase {
    const char* name;
    std::vector<const char*> presses;
    const char* current;
    double brushsize;
    int erase;
};
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrentTool : public Pad, public testing::WithParamInterface<ToolCase> {
protected:
    void act(const std::string& what) {
        if (what == "palette") {
            tap(strip_x, 500);
        } else if (what == "slide") {
            press(600, 250);
            move(tool_press_x, 250);
            release();
        } else {
            press(tool_press_x, sim->only(what).y);
            EXPECT_EQ(x_of(what), current_x) << what << " stands out in the frame of the press";
            release();
        }
    }
};

TEST_P(CurrentTool, StandsOutAndTheOthersStandBack) {
    const ToolCase& c = GetParam();
    step_to(1);
    for (const char* what : c.presses) act(what);
    for (const char* tool : tools) {
        EXPECT_EQ(x_of(tool), tool == std::string(c.current) ? current_x : back_x) << tool;
    }
    EXPECT_EQ(brush().brushsize, c.brushsize);
    EXPECT_EQ(brush().erase, c.erase);
    const bool tapped = !c.presses.empty() && std::string(c.presses.back()) == "palette";
    EXPECT_EQ(brush().brushcolor, brushcolors[tapped ? 3 : 0]);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, CurrentTool,
    testing::Values(
        ToolCase{"AtTheStart", {}, "obj_brush_medium", 16, 0},
        ToolCase{"Small", {"obj_brush_small"}, "obj_brush_small", 8, 0},
        ToolCase{"Large", {"obj_brush_large"}, "obj_brush_large", 22, 0},
        ToolCase{"TheCurrentOneAgain", {"obj_brush_medium"}, "obj_brush_medium", 16, 0},
        ToolCase{"Eraser", {"obj_brush_large", "obj_erase"}, "obj_erase", 22, 1},
        ToolCase{"EraserTwice", {"obj_erase", "obj_erase"}, "obj_erase", 16, 1},
        ToolCase{"ABrushAfterTheEraser", {"obj_erase", "obj_brush_small"}, "obj_brush_small", 8, 0},
        ToolCase{"APaletteTapAfterTheEraser",
                 {"obj_brush_large", "obj_erase", "palette"},
                 "obj_brush_large",
                 22,
                 0},
        ToolCase{"ASlideOntoAToolChoosesNothing", {"slide"}, "obj_brush_medium", 16, 0}),
    [](const testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

}  // namespace
