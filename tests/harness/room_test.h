#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_catalogue.h"
#include "tests/harness/sim.h"

namespace harness {

// Readable failures: a sound as its name, frame and priority.
inline void PrintTo(const PlayedSound& s, std::ostream* os) {
    *os << s.name << " at " << s.frame << " (priority " << s.priority << ")";
}

// A voice as a room hears it: the sound, its priority and the frame counted from the room's
// start.
struct Voice {
    std::string sound;
    int priority;
    std::int64_t frame;
    friend bool operator==(const Voice&, const Voice&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Voice& v) {
    return out << v.sound << "@" << v.frame << "/p" << v.priority;
}

// One room of the app run frame by frame, its frames counted from the room's start as the
// activities count them: the room's start is frame 0, input "at frame k" is delivered in
// the loop frame k.
class RoomTest : public testing::Test {
protected:
    static constexpr const char* bench = "rm_test_bench";

    // The app with one more room, holding real instances placed as a test needs them, and
    // that room entered.
    void open(std::vector<rt::Placement> placements) {
        rt::Catalogue catalogue = rooms::app_catalogue();
        catalogue.rooms.push_back({.name = bench, .placements = std::move(placements)});
        sim = std::make_unique<Sim>(std::move(catalogue));
        enter(bench);
    }
    // Goes to a room of the app as a button would; its start is frame 0 from here on.
    void enter(const std::string& room) {
        if (!sim) sim = std::make_unique<Sim>();
        sim->goto_room(room);
        ASSERT_EQ(sim->room(), room);
        start = sim->frame();
    }

    std::int64_t now() const { return sim->frame() - start; }
    // Runs the frames up to frame f - 1, so that the next frame is f.
    void before(std::int64_t f) {
        ASSERT_LE(now(), f - 1);
        sim->step_to(start + f - 1);
    }
    // Runs the frames up to and through frame f (none if it has run).
    void step_to(std::int64_t f) { sim->step_to(start + f); }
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

    // A sound played in room frame k, in the app's frames.
    PlayedSound heard(const std::string& name, int priority, std::int64_t k) const {
        return {name, priority, start + k};
    }
    // Every sound played since the room started, in the app's frames.
    std::vector<PlayedSound> sounds() const { return sim->sounds_since(start + 1); }
    std::vector<PlayedSound> sounds_named(const std::string& name) const {
        std::vector<PlayedSound> out;
        for (const PlayedSound& s : sounds()) {
            if (s.name == name) out.push_back(s);
        }
        return out;
    }
    // Every voice asked for since the room started, in the room's frames.
    std::vector<Voice> voices() const {
        std::vector<Voice> out;
        for (const PlayedSound& s : sim->sounds_since(start)) {
            out.push_back({s.name, s.priority, s.frame - start});
        }
        return out;
    }
    // Stops of one sound or of all sounds from room frame k on.
    int stops_since(std::int64_t k) const {
        int count = 0;
        for (const auto& e : sim->trace()) {
            if ((e.kind == "stop" || e.kind == "stopall") && e.frame >= start + k) ++count;
        }
        return count;
    }
    // Frames (from the room's start) of the stops of one sound, or of "stop all".
    std::vector<std::int64_t> stops(const std::string& sound) const {
        return stop_frames("stop", sound);
    }
    std::vector<std::int64_t> stop_alls() const { return stop_frames("stopall", ""); }
    // Whether a copy of the sound sounds in the current frame.
    bool sounding(const std::string& sound) const {
        const rt::Mixer& mixer = rt::GameProbe::mixer(sim->game());
        for (int v = 0; v < rt::Mixer::voice_count; ++v) {
            const rt::Sound* s = mixer.voice_sound(v, sim->frame());
            if (s != nullptr && s->name == sound) return true;
        }
        return false;
    }

    std::unique_ptr<Sim> sim;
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

}  // namespace harness
