#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/game.h"
#include "tapgames/patterns/pattern_tables.h"
#include "tests/harness/room_test.h"

namespace pattern_test {

inline const tapgames::PatternVariant& numbers() {
    return tapgames::pattern_variants()[0];
}
inline const tapgames::PatternVariant& letters() {
    return tapgames::pattern_variants()[1];
}

// What an instance is and where it stands.
struct Made {
    std::string type;
    double x;
    double y;
    double depth;
    friend bool operator==(const Made&, const Made&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Made& m) {
    return out << m.type << " (" << m.x << ", " << m.y << ") depth " << m.depth;
}

// A room of a pattern puzzle chain, run frame by frame.
class PatternRoom : public harness::RoomTest {
protected:
    const tapgames::PatternRow& row() const {
        for (const tapgames::PatternVariant& v : tapgames::pattern_variants()) {
            if (const tapgames::PatternRow* r = tapgames::row_of(v, sim->room())) return *r;
        }
        throw std::runtime_error("no row for " + sim->room());
    }
    const tapgames::PatternVariant& variant() const {
        return sim->room().starts_with(numbers().room_prefix) ? numbers() : letters();
    }
    // The live instances made after the given one, in instance order.
    std::vector<Made> made_after(const rt::Instance& first) const {
        std::vector<Made> out;
        bool after = false;
        for (const auto& inst : rt::GameProbe::instances(sim->game())) {
            if (after && inst->alive()) {
                out.push_back({inst->type().name, inst->x, inst->y, inst->depth});
            }
            after = after || inst.get() == &first;
        }
        return out;
    }
    // The button of a slot of the room's row, and the right one.
    rt::Instance& button(tapgames::Slot slot) const {
        return sim->only(variant().button(row().buttons[static_cast<std::size_t>(slot)]));
    }
    tapgames::Slot right_slot() const {
        for (const tapgames::Slot s :
             {tapgames::Slot::left, tapgames::Slot::middle, tapgames::Slot::right}) {
            if (row().buttons[static_cast<std::size_t>(s)] == row().missing()) return s;
        }
        throw std::runtime_error("no right button in " + sim->room());
    }
    // A tap in frames f and f + 1 where the button of the slot stands.
    void tap_button(std::int64_t f, tapgames::Slot slot) {
        before(f);
        const rt::Instance& b = button(slot);
        tap_at(f, f + 1, b.x, b.y);
    }
    // The rooms started after this one, with their frames counted from its start.
    std::vector<std::pair<std::int64_t, std::string>> rooms_after() const {
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const rt::TraceEvent& e : sim->events("room")) {
            if (e.frame > start) out.push_back({e.frame - start, e.text});
        }
        return out;
    }
};

}  // namespace pattern_test
