// Whole games played through as a child would: every number of tap in order in turn, and
// every thing of the colour in the find-the-colour rooms that the jumps lead to. The
// harness fails a test on any request for a room that does not exist.
#include <gtest/gtest.h>

#include <set>

#include "tapgames/tap_games/find_colour_table.h"
#include "tapgames/tap_games/order_table.h"
#include "tests/harness/sim.h"

namespace {

bool heard_since(const harness::Sim& sim, std::int64_t frame, const std::string& sound) {
    for (const harness::PlayedSound& s : sim.sounds_since(frame)) {
        if (s.name == sound) return true;
    }
    return false;
}

// Taps the way back that stands in the room and waits for the menu.
void leave(harness::Sim& sim, const std::string& button, const std::string& menu) {
    const rt::Instance& close = sim.only(button);
    sim.tap(close.x, close.y);
    EXPECT_TRUE(sim.step_until_room(menu, 10));
}

TEST(TapInOrderWalk, CountsFromOneToAHundredAndBeginsAgain) {
    harness::Sim sim;
    sim.goto_room(tapgames::first_order_room);
    for (int k = 1; k <= tapgames::order_rooms; ++k) {
        ASSERT_EQ(sim.room(), "rmorder" + std::to_string(k));
        const std::int64_t room_start = sim.frame();
        EXPECT_TRUE(heard_since(sim, room_start, tapgames::order_prompt));
        for (int n = 10 * k - 9; n <= 10 * k; ++n) {
            const rt::Instance& number = sim.only(tapgames::active_number_type(n));
            sim.tap(number.x, number.y);
            sim.step();
            EXPECT_TRUE(
                heard_since(sim, sim.frame() - 2,
                            "snd_numbers_" + std::string(n < 10 ? "0" : "") + std::to_string(n)));
        }
        const std::string next = k < tapgames::order_rooms ? "rmorder" + std::to_string(k + 1)
                                                           : tapgames::first_order_room;
        ASSERT_TRUE(sim.step_until_room(next, 400)) << "after " << 10 * k;
    }
    leave(sim, "obj_Numbers_close", "rm_sub1");
}

TEST(FindColourWalk, FindsEveryThingOfTheColourInEveryRoom) {
    harness::Sim sim;
    sim.goto_room("rmfindcolor1");
    const auto& table = tapgames::find_colour_rooms();
    std::set<std::string> visited;
    for (int jump = 0; jump < 300 && visited.size() < table.size(); ++jump) {
        const std::string room = sim.room();
        ASSERT_TRUE(room.starts_with("rmfindcolor"));
        visited.insert(room);
        const std::size_t index = std::stoul(room.substr(11)) - 1;
        ASSERT_LT(index, table.size());
        std::vector<std::pair<double, double>> things;
        for (const rt::Instance* t : sim.all(tapgames::target_type(table[index].colour))) {
            things.emplace_back(t->x, t->y);
        }
        ASSERT_EQ(things.size(), 3u) << room;  // afresh, also when the jump led back
        const std::size_t rooms_before = sim.events("room").size();
        for (const auto& [x, y] : things) sim.tap(x, y);
        for (int f = 0; f < 80 && sim.events("room").size() == rooms_before; ++f) sim.step();
        ASSERT_EQ(sim.events("room").size(), rooms_before + 1) << "no jump from " << room;
    }
    EXPECT_EQ(visited.size(), table.size());
    leave(sim, "obj_colors_close", "rm_sub3");
}

}  // namespace
