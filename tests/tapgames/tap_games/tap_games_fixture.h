#pragma once

#include <string>
#include <vector>

#include "runtime/game.h"
#include "tests/harness/room_test.h"

namespace tap_games_test {

// A room of the tap games, frame by frame, with what its tests ask of it.
class TapGameRoom : public harness::RoomTest {
protected:
    // Every live instance whose type's name begins with the prefix, in instance order.
    std::vector<rt::Instance*> named(const std::string& prefix) const {
        std::vector<rt::Instance*> out;
        for (const auto& inst : rt::GameProbe::instances(sim->game())) {
            if (inst->alive() && inst->type().name.starts_with(prefix)) out.push_back(inst.get());
        }
        return out;
    }
    std::vector<rt::Instance*> balloons() const { return named("obj_balloon_numbers_"); }

    // A tap as a child makes it: the press in frame f, the release in the next frame.
    void tap(std::int64_t f, double x, double y) { tap_at(f, f + 1, x, y); }
    // A tap on an instance where it stands in the frame before the press.
    void tap(std::int64_t f, const rt::Instance& on) {
        before(f);
        tap(f, on.x, on.y);
    }

    // The item's x less its start x at the end of each frame from `first` to `last`.
    std::vector<double> x_offsets(const rt::Instance& item, std::int64_t first, std::int64_t last) {
        std::vector<double> out;
        for (std::int64_t f = first; f <= last; ++f) {
            step_to(f);
            out.push_back(item.x - item.xstart);
        }
        return out;
    }

    // Frames (from the room's start) at which rooms started since this one.
    std::vector<std::int64_t> room_changes() const {
        std::vector<std::int64_t> out;
        for (const rt::TraceEvent& e : sim->events("room")) {
            if (e.frame > start) out.push_back(e.frame - start);
        }
        return out;
    }
};

}  // namespace tap_games_test
