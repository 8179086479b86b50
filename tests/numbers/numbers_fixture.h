#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/sim.h"

namespace harness {
// Readable failures: a sound as its name, frame and priority.
inline void PrintTo(const PlayedSound& s, std::ostream* os) {
    *os << s.name << " at " << s.frame << " (priority " << s.priority << ")";
}
}  // namespace harness

namespace numbers_test {

using harness::PlayedSound;

// The app, taken straight into one room; times are counted in frames from that room's
// start, as the activities count them.
class Room : public testing::Test {
protected:
    void enter(const std::string& room) {
        sim.goto_room(room);
        ASSERT_EQ(sim.room(), room);
        start = sim.frame();
    }
    // Runs the frames up to room frame k.
    void step_to(std::int64_t k) { sim.step_to(start + k); }
    // A press, a release, or both (press one frame, release the next), delivered in room
    // frame k.
    void press_at(std::int64_t k, double x, double y) { sim.press_in(start + k, x, y); }
    void release_at(std::int64_t k) { sim.release_in(start + k); }
    void tap_at(std::int64_t k, double x, double y) {
        press_at(k - 1, x, y);
        release_at(k);
    }
    // A sound played in room frame k.
    PlayedSound heard(const std::string& name, int priority, std::int64_t k) const {
        return {name, priority, start + k};
    }
    // Every sound played since the room started.
    std::vector<PlayedSound> sounds() const { return sim.sounds_since(start + 1); }
    std::vector<PlayedSound> sounds_named(const std::string& name) const {
        std::vector<PlayedSound> out;
        for (const PlayedSound& s : sounds()) {
            if (s.name == name) out.push_back(s);
        }
        return out;
    }
    int stops_since(std::int64_t k) const {
        int count = 0;
        for (const auto& e : sim.trace()) {
            if ((e.kind == "stop" || e.kind == "stopall") && e.frame >= start + k) ++count;
        }
        return count;
    }

    harness::Sim sim;
    std::int64_t start = 0;
};

}  // namespace numbers_test
