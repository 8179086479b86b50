#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/game.h"
#include "tests/harness/sim.h"

namespace probe {

// A test-only object type whose handlers write "frame handler name" lines to a shared log
// and then run whatever the test hooked onto them.
struct Hooks {
    std::function<void(rt::Instance&)> create, step, press, release, leave, release_anywhere,
        room_start, room_end, destroy, outside, draw;
    std::function<void(rt::Instance&, int)> countdown;
    std::function<void(rt::Instance&, rt::Instance&)> collision;
};

using Log = std::vector<std::string>;

class Probe final : public rt::Instance {
public:
    Probe(std::string name, Hooks& hooks, Log& log)
        : name_(std::move(name)), hooks_(hooks), log_(log) {}

    void on_create() override { run("create", hooks_.create); }
    void on_step() override { run("step", hooks_.step); }
    void on_countdown(int index) override {
        note("countdown" + std::to_string(index));
        if (hooks_.countdown) hooks_.countdown(*this, index);
    }
    void on_draw() override { run("draw", hooks_.draw); }
    void on_destroy() override { run("destroy", hooks_.destroy); }
    void on_press() override { run("press", hooks_.press); }
    void on_release() override { run("release", hooks_.release); }
    void on_leave() override { run("leave", hooks_.leave); }
    void on_release_anywhere() override { run("release_anywhere", hooks_.release_anywhere); }
    void on_collision(rt::Instance& other) override {
        note("collision");
        if (hooks_.collision) hooks_.collision(*this, other);
    }
    void on_room_start() override { run("room_start", hooks_.room_start); }
    void on_room_end() override { run("room_end", hooks_.room_end); }
    void on_outside_room() override { run("outside", hooks_.outside); }

private:
    void note(const std::string& what) {
        log_.push_back(std::to_string(game().frame()) + " " + what + " " + name_);
    }
    void run(const std::string& what, const std::function<void(rt::Instance&)>& hook) {
        note(what);
        if (hook) hook(*this);
    }

    std::string name_;
    Hooks& hooks_;
    Log& log_;
};

// A small world of probe types named "a", "b", ... each with its own hooks, a 100 × 100
// picture with its origin in the middle, and rooms given by the test.
class World {
public:
    explicit World(std::vector<std::string> types, std::vector<rt::RoomDef> rooms = {},
                   std::vector<std::pair<std::string, std::string>> parents = {}) {
        if (rooms.empty()) {
            rooms = {{.name = "one"}, {.name = "two"}};
        }
        catalogue.rooms = std::move(rooms);
        catalogue.pictures = {{"pic", 100, 100, 50, 50, 1, ""}};
        catalogue.sounds = {{"s1", 30, ""}, {"s2", 30, ""}};
        for (const auto& name : types) {
            auto& h = hooks[name];
            std::string parent;
            for (const auto& [child, p] : parents) {
                if (child == name) parent = p;
            }
            catalogue.objects.push_back(
                {.name = name,
                 .make = [this, name, &h] { return std::make_unique<Probe>(name, h, log); },
                 .parent = parent,
                 .picture = "pic"});
        }
    }

    // Starts the game; hooks and collision lists must be set before.
    harness::Sim& start(std::uint64_t seed = 1) {
        sim = std::make_unique<harness::Sim>(catalogue, seed);
        return *sim;
    }

    // The log lines of one frame.
    Log at(std::int64_t frame) const {
        Log out;
        const std::string prefix = std::to_string(frame) + " ";
        for (const auto& line : log) {
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        }
        return out;
    }
    // The log lines of one frame without drawing.
    Log logic_at(std::int64_t frame) const {
        Log out;
        for (const auto& line : at(frame)) {
            if (line.rfind("draw", 0) != 0) out.push_back(line);
        }
        return out;
    }

    rt::Catalogue catalogue;
    std::map<std::string, Hooks> hooks;
    Log log;
    std::unique_ptr<harness::Sim> sim;
};

}  // namespace probe
