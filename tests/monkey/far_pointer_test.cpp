// A finger reported far outside the room, in the rooms that draw its strokes: the tracing
// crayon and the colouring pad stamp no more than a line across the room in any frame, keep
// every dot where it can show, and each frame stays quick, whatever the rounding of
// coordinates near the largest double.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/crayon_trail.h"
#include "colouring/notepad.h"
#include "colouring/stroke.h"
#include "tests/harness/sim.h"

namespace {

constexpr double largest = std::numeric_limits<double>::max();

struct FarCase {
    const char* name;
    const char* room;
    std::pair<double, double> press;
    std::vector<std::pair<double, double>> moves;  // one a frame, round and round
    int frames;
};
void PrintTo(const FarCase& c, std::ostream* os) {
    *os << c.name;
}

class FarPointer : public testing::TestWithParam<FarCase> {
protected:
    // Checks what the room's strokes left after a frame. The pad's canvas is read, so that
    // its circles are laid into the pixels at once.
    void check_strokes() {
        if (const rt::Instance* crayon = sim.first("obj_tracing_crayon")) {
            for (const auto& dot : dynamic_cast<const cards::CrayonTrail&>(*crayon).dots()) {
                ASSERT_LE(std::abs(dot.x - 960), 960 + cards::CrayonTrail::radius);
                ASSERT_LE(std::abs(dot.y - 540), 540 + cards::CrayonTrail::radius);
            }
        }
        if (const rt::Instance* pad = sim.first("obj_notepad")) {
            const rt::SurfaceId canvas = dynamic_cast<const colouring::Notepad&>(*pad).canvas();
            EXPECT_EQ(sim.platform().surface_pixel(canvas, 875, 500) >> 24, 0u)
                << "a stroke wider than a double can measure paints nothing";
        }
    }

    harness::Sim sim;
};

TEST_P(FarPointer, EachFrameStampsAtMostALineAcrossTheRoomAndStaysQuick) {
    const FarCase& c = GetParam();
    // The pad's most circles in a frame; the crayon's line across the room has fewer dots.
    const int most = static_cast<int>(colouring::max_reach) + 1;
    sim.goto_room(c.room);
    sim.press(c.press.first, c.press.second);
    sim.step();
    for (int f = 0; f < c.frames; ++f) {
        SCOPED_TRACE(f);
        const auto& [x, y] = c.moves[static_cast<std::size_t>(f) % c.moves.size()];
        sim.move(x, y);
        const auto started = std::chrono::steady_clock::now();
        sim.step();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
        ASSERT_LE(sim.platform().circles_last_frame(), most);
        check_strokes();
    }
    sim.release();
    sim.step();
}

INSTANTIATE_TEST_SUITE_P(
    Storms, FarPointer,
    testing::Values(
        // Pressed far above the room, moved far below it: the way out of the room is
        // rounded onto the far end of the move.
        FarCase{"TracingDownToATrillion", "rm_tracing_num_8", {1080, -1e308}, {{1920, 1e12}}, 1},
        FarCase{"TracingDownTo17Billion", "rm_tracing_num_8", {1080, -1e308}, {{1920, 1.7e10}}, 1},
        FarCase{
            "TracingDownToTwoTo32", "rm_tracing_num_8", {1080, -1e308}, {{1920, 4294967296}}, 1},
        // Across the whole range of a double and back, a hundred times.
        FarCase{"PadAcrossTheLargestDouble",
                "rm_coloring_01",
                {largest, 500},
                {{-largest, 500}, {largest, 500}},
                100}),
    [](const testing::TestParamInfo<FarCase>& info) { return info.param.name; });

}  // namespace
