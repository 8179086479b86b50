/*
 * Runs a game on the headless platform frame by frame and answers queries from its live instances
 * and recorded trace. Pointer calls only queue events; the next frame that step runs receives the
 * whole queue. The sound and event queries filter the same record that the destructor searches for
 * errors.
 */
#include "tests/harness/sim.h"

#include <gtest/gtest.h>

#include "app/app_catalogue.h"

namespace harness {

Sim::Sim() : Sim(rooms::app_catalogue()) {}

// platform_ and recorder_ are declared before game_, so they exist when it is built and outlive
// it.
Sim::Sim(rt::Catalogue catalogue, std::uint64_t seed)
    : game_(std::make_unique<rt::Game>(std::move(catalogue), platform_, seed, &recorder_)) {
    game_->start();
}

Sim::~Sim() {
    if (allow_errors_) {
        return;
    }
    for (const auto& event : recorder_.events) {
        if (event.kind == "error") {
            ADD_FAILURE() << "frame " << event.frame << ": " << event.text;
        }
    }
}

void Sim::step(int n) {
    for (int i = 0; i < n && !game_->ended(); ++i) {
        std::vector<rt::PointerEvent> input;
        // Swapping empties the queue, so after a press, step(3) delivers it in the first frame and
        // nothing in the other two.
        input.swap(input_);
        game_->step_frame(input);
    }
}

void Sim::step_to(std::int64_t f) {
    if (f > frame()) step(static_cast<int>(f - frame()));
}

bool Sim::step_until_room(std::string_view name, int limit) {
    // The room is checked before each step, so being there already costs no frame.
    for (int i = 0; i < limit && room() != name && !game_->ended(); ++i) {
        step();
    }
    return room() == name;
}

void Sim::goto_room(std::string_view name) {
    game_->goto_room(name);
    step();
}

void Sim::press(double x, double y) {
    last_x_ = x;
    last_y_ = y;
    input_.push_back({rt::PointerEvent::Kind::press, x, y});
}

void Sim::move(double x, double y) {
    last_x_ = x;
    last_y_ = y;
    input_.push_back({rt::PointerEvent::Kind::move, x, y});
}

void Sim::release() {
    // A release takes the position of the last press or move, or (0, 0) before any.
    input_.push_back({rt::PointerEvent::Kind::release, last_x_, last_y_});
}

void Sim::tap(double x, double y) {
    press(x, y);
    step();
    release();
    step();
}

void Sim::press_in(std::int64_t f, double x, double y) {
    // Frame f must still be ahead: from frame 10, press_in(12) runs 11, queues the press, then
    // runs 12.
    step_to(f - 1);
    press(x, y);
    step();
}

void Sim::move_in(std::int64_t f, double x, double y) {
    step_to(f - 1);
    move(x, y);
    step();
}

void Sim::release_in(std::int64_t f) {
    step_to(f - 1);
    release();
    step();
}

std::vector<rt::Instance*> Sim::all(std::string_view type) const {
    return game_->all(type);
}

rt::Instance* Sim::first(std::string_view type) const {
    return game_->nth(type, 0);
}

rt::Instance& Sim::only(std::string_view type) const {
    const auto found = all(type);
    if (found.size() != 1) {
        ADD_FAILURE() << "expected one " << type << ", found " << found.size();
        // The failure alone would not stop the test, and there is no single instance to refer to.
        throw std::runtime_error("no single instance of " + std::string(type));
    }
    return *found.front();
}

std::vector<PlayedSound> Sim::sounds_since(std::int64_t frame) const {
    std::vector<PlayedSound> out;
    for (const auto& event : recorder_.events) {
        if (event.kind == "play" && event.frame >= frame) {
            out.push_back({event.text, event.priority, event.frame});
        }
    }
    return out;
}

std::vector<PlayedSound> Sim::sounds() const {
    return sounds_since(0);
}

std::vector<rt::TraceEvent> Sim::events(std::string_view kind) const {
    std::vector<rt::TraceEvent> out;
    for (const auto& event : recorder_.events) {
        if (event.kind == kind) {
            out.push_back(event);
        }
    }
    return out;
}

}  // namespace harness
