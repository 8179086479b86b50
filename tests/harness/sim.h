#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/game.h"
#include "runtime/headless/headless_platform.h"
#include "tests/harness/game_probe.h"

namespace harness {

// Keeps every trace event for the test to read.
class Recorder final : public rt::Trace {
public:
    void record(rt::TraceEvent event) override { events.push_back(std::move(event)); }
    std::vector<rt::TraceEvent> events;
};

struct PlayedSound {
    std::string name;
    int priority;
    std::int64_t frame;
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

// The app (or a test catalogue) on the headless platform, driven frame by frame. A test in
// which the app asked for a room that does not exist, or the like, fails.
class Sim {
public:
    Sim();  // the whole app, started on its first room
    explicit Sim(rt::Catalogue catalogue, std::uint64_t seed = 1);
    ~Sim();

    // Runs n loop frames.
    void step(int n = 1);
    // Runs frames until frame `f` has run (none if it has).
    void step_to(std::int64_t f);
    // Runs frames until the room is `name` (at most `limit` frames); false if it never came.
    bool step_until_room(std::string_view name, int limit = 600);
    // Asks for the room change as a button would, and runs the frame that carries it out.
    void goto_room(std::string_view name);

    // Pointer input, delivered in the next frame.
    void press(double x, double y);
    void move(double x, double y);
    void release();
    // A press in one frame and the release in the next.
    void tap(double x, double y);
    // The same input, delivered in frame `f`: runs up to it and through it.
    void press_in(std::int64_t f, double x, double y);
    void move_in(std::int64_t f, double x, double y);
    void release_in(std::int64_t f);

    rt::Game& game() { return *game_; }
    rt::HeadlessPlatform& platform() { return platform_; }
    std::int64_t frame() const { return game_->frame(); }
    const std::string& room() const { return game_->room_name(); }
    std::vector<rt::Instance*> all(std::string_view type) const;
    rt::Instance* first(std::string_view type) const;
    // Exactly one instance of the type; fails the test otherwise.
    rt::Instance& only(std::string_view type) const;

    std::vector<PlayedSound> sounds() const;
    // Sounds played from `frame` on.
    std::vector<PlayedSound> sounds_since(std::int64_t frame) const;
    std::vector<rt::TraceEvent> events(std::string_view kind) const;
    const std::vector<rt::TraceEvent>& trace() const { return recorder_.events; }
    // The test expects error reports and checks them itself.
    void allow_errors() { allow_errors_ = true; }

private:
    rt::HeadlessPlatform platform_;
    Recorder recorder_;
    std::unique_ptr<rt::Game> game_;
    std::vector<rt::PointerEvent> input_;  // for the next frame
    double last_x_ = 0;
    double last_y_ = 0;
    bool allow_errors_ = false;
};

}  // namespace harness
