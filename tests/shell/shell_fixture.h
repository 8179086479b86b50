#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "shell/menu_box.h"
#include "shell/menu_globals.h"
#include "shell/scroll_memory.h"
#include "tests/harness/sim.h"

namespace shell_test {

constexpr double centre_x = 960;
constexpr double centre_y = 540;

// The app, past its title and on a menu.
class Menu : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.step_until_room("rm_main")); }

    // Goes to a menu room as a button would; a full-screen ad that its entry shows is closed.
    void enter(const char* room) {
        sim.goto_room(room);
        close_ad();
    }
    // A tap where the finger last lifted, so that the menu sees no new travel.
    void close_ad() {
        if (sim.platform().local_ads().covers_app()) {
            sim.tap(sim.game().pointer().x, sim.game().pointer().y);
        }
    }

    // The menu's globals, read through the long-lived scroll memory that holds them.
    shell::MenuGlobals& globals() {
        return dynamic_cast<shell::ScrollMemory&>(sim.only("obj_save")).globals();
    }
    shell::MenuBox& box(int n) {
        for (rt::Instance* inst : sim.all("obj_boxes")) {
            auto* b = static_cast<shell::MenuBox*>(inst);
            if (b->box == n) return *b;
        }
        throw std::runtime_error("no box " + std::to_string(n));
    }
    // The box that stands in the centre, or 0.
    int centred() {
        for (rt::Instance* inst : sim.all("obj_boxes")) {
            if (inst->x == centre_x) return static_cast<shell::MenuBox*>(inst)->box;
        }
        return 0;
    }
    // Runs frames until the row rests (at most `limit`), returns how many ran.
    int settle(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            const double before = globals().scroll;
            sim.step();
            if (globals().scroll == before && globals().selected == 0) return i;
        }
        return limit;
    }
    // Brings box n into the centre with one swipe per box (at most 20), then taps it.
    void open_box(int n) {
        for (int swipes = 0; centred() != n && swipes < 20; ++swipes) {
            const int at = centred();
            ASSERT_NE(at, 0);
            swipe(at < n ? 1400 : 500, at < n ? -300 : 300);
            settle();
        }
        ASSERT_EQ(centred(), n);
        sim.tap(centre_x, centre_y);
    }
    // A drag from x0 by dx in steps of at most 40 units a frame, then the release.
    void swipe(double x0, double dx, double y = centre_y) {
        sim.press(x0, y);
        sim.step();
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(dx) / 40)));
        for (int i = 1; i <= steps; ++i) {
            sim.move(x0 + dx * i / steps, y);
            sim.step();
        }
        sim.release();
        sim.step();
    }

    harness::Sim sim;
};

}  // namespace shell_test
