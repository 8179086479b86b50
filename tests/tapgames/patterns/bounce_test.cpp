// In every room of both chains each answer button floats between the two bounce walls: it
// touches the upper and the lower wall within a bounded number of frames, turns only there,
// and never leaves the band between them.
#include <gtest/gtest.h>

#include "runtime/geometry.h"
#include "tests/tapgames/patterns/pattern_fixture.h"

namespace {

using tapgames::Slot;

class Bounce : public pattern_test::PatternRoom {};

// The buttons start at frame 18 and cross the band (at most 162 units) in either direction
// in fewer frames than this, so that both walls are met twice.
constexpr std::int64_t frames_watched = 18 + 4 * 170;

TEST_F(Bounce, EveryButtonOfEveryRoomMeetsBothWallsAndStaysBetweenThem) {
    for (const tapgames::PatternVariant& v : tapgames::pattern_variants()) {
        for (std::size_t k = 1; k <= v.rows().size(); ++k) {
            const std::string room = v.room_prefix + std::to_string(k);
            SCOPED_TRACE(room);
            enter(room);
            step_to(5);
            const std::vector<rt::Instance*> walls = sim->all(v.wall);
            ASSERT_EQ(walls.size(), 2u);
            const double band_top = rt::hit_box(*walls[0])->bottom;
            const double band_bottom = rt::hit_box(*walls[1])->top;
            for (const Slot slot : {Slot::left, Slot::middle, Slot::right}) {
                const rt::Box at_start = *rt::hit_box(button(slot));
                EXPECT_GT(at_start.top, band_top);
                EXPECT_LT(at_start.bottom, band_bottom);
            }
            std::array<int, 3> upper{};
            std::array<int, 3> lower{};
            std::array<double, 3> speed{};
            while (now() < frames_watched) {
                step_to(now() + 1);
                for (const Slot slot : {Slot::left, Slot::middle, Slot::right}) {
                    const auto s = static_cast<std::size_t>(slot);
                    const rt::Instance& b = button(slot);
                    const rt::Box box = *rt::hit_box(b);
                    ASSERT_GE(box.top, band_top) << now();
                    ASSERT_LE(box.bottom, band_bottom) << now();
                    // A turn happens exactly where the button touches a wall.
                    if (speed[s] < 0 && b.vspeed > 0) {
                        ++upper[s];
                        EXPECT_EQ(box.top, band_top) << now();
                    } else if (speed[s] > 0 && b.vspeed < 0) {
                        ++lower[s];
                        EXPECT_EQ(box.bottom, band_bottom) << now();
                    }
                    speed[s] = b.vspeed;
                }
            }
            for (std::size_t s = 0; s < 3; ++s) {
                EXPECT_GE(upper[s], 2) << "slot " << s;
                EXPECT_GE(lower[s], 2) << "slot " << s;
            }
        }
    }
}

}  // namespace
