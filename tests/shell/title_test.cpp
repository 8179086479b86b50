/*
 * Runs the app from its first frame through the title room, then checks that the greeting and the
 * main menu come on time and that obj_save and admob outlive room changes without being doubled.
 */
#include <gtest/gtest.h>

#include "tests/harness/sim.h"

namespace {

TEST(Title, GreetsAndOpensTheMainMenuOnFrame150) {
    harness::Sim sim;
    EXPECT_EQ(sim.room(), "rm_title");
    sim.step(149);
    EXPECT_EQ(sim.room(), "rm_title");
    EXPECT_TRUE(sim.sounds().empty());
    sim.step();
    EXPECT_EQ(sim.room(), "rm_main");
    EXPECT_EQ(sim.sounds(), (std::vector<harness::PlayedSound>{{"snd_hi_kids", 0, 150}}));
    const auto rooms = sim.events("room");
    // The first event is the entry to rm_title itself, the second the move to rm_main.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1].frame, 150);
}

TEST(Title, ScrollMemoryAndAdSetUpLiveForTheWholeRun) {
    harness::Sim sim;
    sim.step(150);
    EXPECT_EQ(sim.game().count("obj_save"), 1);
    EXPECT_EQ(sim.game().count("admob"), 1);
    EXPECT_FALSE(sim.game().exists("obj_title_next_room"));
    sim.goto_room("rm_sub6");
    sim.goto_room("rm_wild_01");
    EXPECT_EQ(sim.game().count("obj_save"), 1);
    EXPECT_EQ(sim.game().count("admob"), 1);
}

TEST(Title, ComingBackToTheTitleRoomKeepsOneScrollMemoryAndAdSetUp) {
    harness::Sim sim;
    sim.step(150);
    sim.goto_room("rm_title");
    sim.goto_room("rm_main");
    sim.goto_room("rm_title");
    EXPECT_EQ(sim.game().count("obj_save"), 1);
    EXPECT_EQ(sim.game().count("admob"), 1);
    int initialised = 0;
    // Counting the calls catches a second set-up that ran and was then removed, which the instance
    // counts alone would miss.
    for (const auto& call : sim.events("ad")) initialised += call.text == "initialize";
    EXPECT_EQ(initialised, 1);
}

}  // namespace
