// Random pointer storms over every room: nothing crashes, no room that does not exist is
// asked for, instances and sounds stay bounded, and every room can still be left by its
// way back.
#include <gtest/gtest.h>

#include <random>

#include "shell/menu_table.h"
#include "tests/harness/sim.h"

namespace {

bool is_menu(const std::string& room) {
    return room == "rm_main" || room.rfind("rm_sub", 0) == 0;
}

// Closes a full-screen ad if one covers the app.
void close_ad(harness::Sim& sim) {
    if (sim.platform().local_ads().covers_app()) {
        sim.tap(sim.game().pointer().x, sim.game().pointer().y);
    }
}

// A storm of presses, drags and releases, some in quick succession.
void storm(harness::Sim& sim, std::mt19937& random, int frames) {
    std::uniform_real_distribution<double> x(0, 1920);
    std::uniform_real_distribution<double> y(0, 1080);
    std::uniform_int_distribution<int> what(0, 9);
    bool held = false;
    for (int f = 0; f < frames && !sim.game().ended(); ++f) {
        const int w = what(random);
        if (!held && w < 4) {
            sim.press(x(random), y(random));
            held = true;
        } else if (held && w < 6) {
            sim.move(x(random), y(random));
        } else if (held && w < 9) {
            sim.release();
            held = false;
        }
        sim.step();
    }
    if (held) {
        sim.release();
        sim.step();
    }
}

// Leaves the room by the way back that stands in it; true once in a menu.
bool leave(harness::Sim& sim) {
    for (int attempt = 0; attempt < 3 && !is_menu(sim.room()); ++attempt) {
        close_ad(sim);
        for (const std::string& type : shell::way_back_types()) {
            if (rt::Instance* button = sim.first(type)) {
                sim.tap(button->x, button->y);
                sim.step(30);
                break;
            }
        }
    }
    return is_menu(sim.room());
}

class Monkey : public testing::TestWithParam<unsigned> {};

TEST_P(Monkey, StormsOverEveryRoom) {
    std::mt19937 random(GetParam());
    auto sim = std::make_unique<harness::Sim>();
    const std::size_t room_count = rt::GameProbe::catalogue(sim->game()).rooms.size();
    int rooms_stormed = 0;
    for (std::size_t r = 1; r < room_count; ++r) {
        if (sim->game().ended()) {
            sim = std::make_unique<harness::Sim>();  // the storm found the close-the-app button
        }
        const std::string name = rt::GameProbe::catalogue(sim->game()).rooms[r].name;
        SCOPED_TRACE(name);
        sim->goto_room(name);
        storm(*sim, random, 120);
        ++rooms_stormed;
        if (sim->game().ended()) {
            continue;
        }
        EXPECT_LT(rt::GameProbe::instances(sim->game()).size(), 500u);
        EXPECT_LE(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), rt::Mixer::voice_count);
        if (!is_menu(sim->room())) {
            EXPECT_TRUE(leave(*sim)) << "stuck in " << sim->room();
        }
    }
    EXPECT_EQ(rooms_stormed, static_cast<int>(room_count) - 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1u, 2u, 3u));

}  // namespace
