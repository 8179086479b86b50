#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rooms/app_catalogue.h"
#include "tests/harness/sim.h"

namespace cards_test {

// A voice as a card room hears it: the sound, its priority and the frame counted from the
// room's start.
struct Voice {
    std::string sound;
    int priority;
    std::int64_t frame;
    friend bool operator==(const Voice&, const Voice&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Voice& v) {
    return out << v.sound << "@" << v.frame << "/p" << v.priority;
}

// The app with one more room, holding real cards placed as a test needs them, and a clock
// of frames counted from that room's start.
class CardBench : public testing::Test {
protected:
    static constexpr const char* bench = "rm_card_bench";

    void open(std::vector<rt::Placement> placements) {
        rt::Catalogue catalogue = rooms::app_catalogue();
        catalogue.rooms.push_back({.name = bench, .placements = std::move(placements)});
        sim = std::make_unique<harness::Sim>(std::move(catalogue));
        enter(bench);
    }
    // Goes to a room of the app; its start is frame 0 from here on.
    void enter(const std::string& room) {
        if (!sim) sim = std::make_unique<harness::Sim>();
        sim->goto_room(room);
        start = sim->frame();
    }

    std::int64_t now() const { return sim->frame() - start; }
    // Runs frames until frame f - 1, so that the next frame is f.
    void before(std::int64_t f) {
        ASSERT_LE(now(), f - 1);
        sim->step_to(start + f - 1);
    }
    void run_to(std::int64_t f) { before(f + 1); }
    void press_at(std::int64_t f, double x, double y) {
        before(f);
        sim->press_in(start + f, x, y);
    }
    void move_at(std::int64_t f, double x, double y) {
        before(f);
        sim->move_in(start + f, x, y);
    }
    void release_at(std::int64_t f) {
        before(f);
        sim->release_in(start + f);
    }
    // A press in frame f and the release in frame g, both over (x, y).
    void tap_at(std::int64_t f, std::int64_t g, double x, double y) {
        press_at(f, x, y);
        release_at(g);
    }

    // Every voice asked for since the room started.
    std::vector<Voice> voices() const {
        std::vector<Voice> out;
        for (const harness::PlayedSound& s : sim->sounds_since(start)) {
            out.push_back({s.name, s.priority, s.frame - start});
        }
        return out;
    }
    // Frames (from the room's start) of the stops of one sound, or of "stop all".
    std::vector<std::int64_t> stops(const std::string& sound) const {
        return stop_frames("stop", sound);
    }
    std::vector<std::int64_t> stop_alls() const { return stop_frames("stopall", ""); }
    // Whether a copy of the sound sounds in the current frame.
    bool sounding(const std::string& sound) const {
        const rt::Mixer& mixer = sim->game().mixer();
        for (int v = 0; v < rt::Mixer::voice_count; ++v) {
            const rt::Sound* s = mixer.voice_sound(v, sim->frame());
            if (s != nullptr && s->name == sound) return true;
        }
        return false;
    }

    std::unique_ptr<harness::Sim> sim;
    std::int64_t start = 0;

private:
    std::vector<std::int64_t> stop_frames(const std::string& kind, const std::string& sound) const {
        std::vector<std::int64_t> out;
        for (const rt::TraceEvent& e : sim->events(kind)) {
            if (e.frame >= start && e.text == sound) out.push_back(e.frame - start);
        }
        return out;
    }
};

}  // namespace cards_test
