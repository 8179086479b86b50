// Room changes: deferred to the end of the frame, the first request winning, long-lived
// instances kept, and bad requests reported and ignored.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/runtime/probe.h"

namespace {

using probe::Log;
using probe::World;

// The layout these tests share. "keeper" is persistent and placed in room one, so it goes along on
// every room change; "a" exists in one only, and "b" is placed in both two and three. The order of
// the list is the room order, so the indices are 0, 1 and 2.
std::vector<rt::RoomDef> three_rooms() {
    return {{.name = "one", .placements = {{.type = "keeper", .persistent = true}, {.type = "a"}}},
            {.name = "two", .placements = {{.type = "b"}}},
            {.name = "three", .placements = {{.type = "b"}}}};
}

TEST(RoomChange, DeferredToTheEndOfTheFrameFirstRequestWins) {
    World w({"keeper", "a", "b"}, three_rooms());
    w.hooks["a"].step = [](rt::Instance& s) {
        if (s.game().frame() == 2) {
            s.game().goto_room("two");
            s.game().goto_room("three");  // ignored: the first request of the frame wins
            s.x = 77;                     // the handler carries on
        }
    };
    auto& sim = w.start();
    sim.step(2);
    EXPECT_EQ(sim.room(), "two");
    // The order within the frame of a change: the steps finish in the old room, every instance
    // hears room_end, the new content is created, then all hear room_start. "keeper" gets no
    // second create.
    EXPECT_EQ(w.logic_at(2), (Log{"step keeper", "step a", "room_end keeper", "room_end a",
                                  "create b", "room_start keeper", "room_start b"}));
    const auto rooms = sim.events("room");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1].frame, 2);
    EXPECT_EQ(rooms[1].text, "two");
    EXPECT_FALSE(sim.game().exists("a"));  // gone without its destruction handler
}

TEST(RoomChange, LongLivedInstancesKeepTheirCountdowns) {
    World w({"keeper", "a", "b"}, three_rooms());
    // Both countdowns are set in frame 0 and would end in frame 5. The room change takes frame 1
    // and the four steps reach frame 5, where only the keeper's is left to fire, ahead of the
    // steps; that of "a" went with its instance.
    w.hooks["keeper"].create = [](rt::Instance& s) { s.set_countdown(0, 5); };
    w.hooks["a"].create = [](rt::Instance& s) { s.set_countdown(0, 5); };
    auto& sim = w.start();
    sim.goto_room("two");
    sim.step(4);
    EXPECT_EQ(w.logic_at(5), (Log{"countdown0 keeper", "step keeper", "step b"}));
}

TEST(RoomChange, ComingBackToARoomDoesNotDoubleItsLongLivedInstances) {
    World w({"keeper", "a", "b"}, three_rooms());
    auto& sim = w.start();
    sim.goto_room("two");
    sim.goto_room("one");
    sim.goto_room("one");
    EXPECT_EQ(sim.game().count("keeper"), 1);
    EXPECT_EQ(sim.game().count("a"), 1);  // the room's other content comes anew
    // Log lines open with their frame, so this counts creations in frame 0 only; the count of
    // living keepers above covers later ones.
    const auto made = std::count(w.log.begin(), w.log.end(), "0 create keeper");
    EXPECT_EQ(made, 1);
    // Going to the room one is already in is a full change: "a" is ended and made anew, while the
    // keeper's placement is passed over.
    EXPECT_EQ(w.logic_at(3), (Log{"step keeper", "step a", "room_end keeper", "room_end a",
                                  "create a", "room_start keeper", "room_start a"}));
}

TEST(RoomChange, NextAndPreviousFollowTheRoomOrder) {
    World w({"keeper", "a", "b"}, three_rooms());
    auto& sim = w.start();
    // A request made between frames is carried out at the end of the next one, so each needs its
    // own step before the following request.
    sim.game().goto_next_room();
    sim.step();
    EXPECT_EQ(sim.room(), "two");
    EXPECT_EQ(sim.game().room_index(), 1);
    sim.game().goto_next_room();
    sim.step();
    EXPECT_EQ(sim.room(), "three");
    // This is the end of the room list, not the room visited before, which would be 1.
    EXPECT_EQ(sim.game().last_room_index(), 2);
    sim.game().goto_previous_room();
    sim.step();
    EXPECT_EQ(sim.room(), "two");
}

TEST(RoomChange, BadRequestsAreReportedAndIgnored) {
    World w({"keeper", "a", "b"}, three_rooms());
    auto& sim = w.start();
    // Without this the reported errors would fail the test, as the test after this one shows.
    sim.allow_errors();
    sim.game().goto_previous_room();  // before the first room
    sim.game().goto_room("nowhere");
    sim.step();
    EXPECT_EQ(sim.room(), "one");
    const auto errors = sim.events("error");
    ASSERT_EQ(errors.size(), 2u);
    // Room one has index 0, so the room before it is asked for as 0 - 1 = -1.
    EXPECT_NE(errors[0].text.find("index -1"), std::string::npos);
    EXPECT_NE(errors[1].text.find("nowhere"), std::string::npos);
    // A bad request does not use up the frame's one request.
    sim.game().goto_room("nowhere");
    sim.game().goto_room("three");
    sim.step();
    EXPECT_EQ(sim.room(), "three");
}

// The harness finds the report in the game's trace: a test that did not expect it fails.
TEST(RoomChange, ABadRequestFailsATestThatDidNotExpectIt) {
    // The macro wants exactly one failure, holding this text. The world is built and destroyed
    // inside the statement, so a failure added as late as its destruction is still caught.
    EXPECT_NONFATAL_FAILURE(
        {
            World w({"keeper", "a", "b"}, three_rooms());
            w.start().game().goto_room("nowhere");
        },
        "no room named nowhere");
}

TEST(Catalogue, StartUpCheckNamesEveryMissingItem) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "ghost"}}}});
    w.catalogue.objects[0].picture = "no_such_picture";
    w.catalogue.objects[0].sounds = {"snd_missing"};
    w.catalogue.objects[0].parent = "no_parent";
    const auto problems = rt::check_catalogue(w.catalogue);
    // Joined into one text, so the test depends neither on the order of the problems nor on their
    // wording.
    const std::string all = testing::PrintToString(problems);
    for (const char* name : {"ghost", "no_such_picture", "snd_missing", "no_parent"}) {
        EXPECT_NE(all.find(name), std::string::npos) << name;
    }
    rt::HeadlessPlatform platform;
    EXPECT_THROW(rt::Game(w.catalogue, platform, 1), std::runtime_error);
}

}  // namespace
