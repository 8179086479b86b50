#pragma once

#include <string>
#include <vector>

#include "kit/room_layout.h"
#include "matching/number_matching.h"
#include "matching/shape_shadows.h"
#include "tests/harness/room_test.h"

namespace matching_test {

using harness::Voice;
using matching::card_y;
using matching::column_x;
using matching::slot_y;

inline constexpr double left_x = 347;
inline constexpr double middle_x = 959;
inline constexpr double right_x = 1567;

// A drag room run frame by frame, with drags as a finger makes them.
class DragRoom : public harness::RoomTest {
protected:
    // The finger goes down at `from` in frame f, moves to `to` in frame f + 1, and lifts
    // there in frame g (after f + 1).
    void drag(std::int64_t f, double from_x, double from_y, double to_x, double to_y,
              std::int64_t g) {
        press_at(f, from_x, from_y);
        move_at(f + 1, to_x, to_y);
        release_at(g);
    }
    // The finger moves to (x, y) and lifts there, both in frame f.
    void move_and_release_at(std::int64_t f, double x, double y) {
        before(f);
        sim->move(x, y);
        sim->release();
        sim->step();
    }
    // A press and its release in the one frame f.
    void press_and_release_at(std::int64_t f, double x, double y) {
        before(f);
        sim->press(x, y);
        sim->release();
        sim->step();
    }

    rt::Instance* first(const std::string& type) const { return sim->first(type); }
    int count(const std::string& type) const { return sim->game().count(type); }
    std::vector<Voice> voices_named(const std::string& sound) const {
        std::vector<Voice> out;
        for (const Voice& v : voices()) {
            if (v.sound == sound) out.push_back(v);
        }
        return out;
    }
};

// Checks that an instance stands at a point with a scale and a depth.
inline void expect_at(const rt::Instance* inst, double x, double y, double scale, double depth) {
    ASSERT_NE(inst, nullptr);
    EXPECT_DOUBLE_EQ(inst->x, x);
    EXPECT_DOUBLE_EQ(inst->y, y);
    EXPECT_DOUBLE_EQ(inst->xscale, scale);
    EXPECT_DOUBLE_EQ(inst->yscale, scale);
    EXPECT_DOUBLE_EQ(inst->depth, depth);
}

}  // namespace matching_test
