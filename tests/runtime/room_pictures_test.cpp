// What each room can draw, from the room list and the types: the renderer is told at every
// room change, long-lived instances keep theirs, and a picture drawn that the room cannot
// draw is reported.
#include "runtime/room_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/runtime/probe.h"

namespace {

using probe::World;

// "maker" creates "made", which draws "p_drawn"; "namer" draws the picture named after its
// room; "keeper" is long-lived.
World world() {
    World w({"keeper", "maker", "made", "namer", "idle"},
            {{.name = "one",
              .placements = {{.type = "keeper", .persistent = true},
                             {.type = "maker"},
                             {.type = "namer"}}},
             {.name = "two", .placements = {{.type = "made", .picture = "p_placed"}}},
             {.name = "three", .placements = {{.type = "idle"}}}});
    for (const char* name :
         {"p_keeper", "p_maker", "p_made", "p_drawn", "p_one", "p_placed", "p_idle"}) {
        w.catalogue.pictures.push_back({name, 10, 10, 5, 5, 1, ""});
    }
    for (rt::ObjectType& type : w.catalogue.objects) {
        type.picture = "p_" + type.name;
    }
    w.catalogue.objects[1].creates = {"made"};
    w.catalogue.objects[2].draws = {"p_drawn"};
    w.catalogue.objects[3].picture = "";
    w.catalogue.objects[3].draws = {"p_{room}"};
    return w;
}

std::vector<std::string> held(harness::Sim& sim) {
    std::vector<std::string> names;
    for (const rt::Picture* p : sim.platform().held_pictures()) names.push_back(p->name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RoomPictures, ARoomHoldsWhatItsContentAndTheTypesItMakesCanDraw) {
    World w = world();
    auto& sim = w.start();
    EXPECT_EQ(held(sim),
              (std::vector<std::string>{"p_drawn", "p_keeper", "p_made", "p_maker", "p_one"}));
    // A placement's picture stands in for its type's; the long-lived keeper keeps its own.
    sim.goto_room("two");
    EXPECT_EQ(held(sim), (std::vector<std::string>{"p_drawn", "p_keeper", "p_placed"}));
    sim.goto_room("three");
    EXPECT_EQ(held(sim), (std::vector<std::string>{"p_idle", "p_keeper"}));
}

// A type that lays out a room from its own row names what it makes in each room: a room
// holds only its own row's pictures.
TEST(RoomPictures, ATypeThatMakesByTheRoomsRowBringsOnlyThatRowsPictures) {
    World w({"layout", "a", "b"}, {{.name = "one", .placements = {{.type = "layout"}}},
                                   {.name = "two", .placements = {{.type = "layout"}}}});
    for (const char* name : {"p_a", "p_b"})
        w.catalogue.pictures.push_back({name, 10, 10, 5, 5, 1, ""});
    w.catalogue.objects[0].picture = "";
    w.catalogue.objects[1].picture = "p_a";
    w.catalogue.objects[2].picture = "p_b";
    w.catalogue.objects[0].creates_in = [](std::string_view room) {
        return std::vector<std::string>{room == "one" ? "a" : "b"};
    };
    auto& sim = w.start();
    EXPECT_EQ(held(sim), (std::vector<std::string>{"p_a"}));
    sim.goto_room("two");
    EXPECT_EQ(held(sim), (std::vector<std::string>{"p_b"}));
}

TEST(RoomPictures, APictureTheRoomCannotDrawIsReportedOnceInTheRoom) {
    World w = world();
    w.hooks["idle"].draw = [](rt::Instance& s) {
        s.game().draw_picture(*s.game().picture("p_maker"), 0, 0, 0, 1, 1, 0, rt::white, 1);
        s.game().draw_picture(*s.game().picture("p_idle"), 0, 0, 0, 1, 1, 0, rt::white, 1);
    };
    auto& sim = w.start();
    sim.allow_errors();
    sim.goto_room("three");
    sim.step(3);
    const auto errors = sim.events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("picture p_maker drawn in three is not among the pictures"),
              std::string::npos)
        << errors[0].text;
    EXPECT_EQ(sim.platform().draws_last_frame(), 2) << "and it is drawn all the same";
}

TEST(RoomPictures, AnInstanceMadeByHandBringsItsPictures) {
    World w = world();
    auto& sim = w.start();
    sim.goto_room("three");
    sim.game().create("maker", 0, 0, 0);  // as a test does, between frames
    EXPECT_EQ(held(sim),
              (std::vector<std::string>{"p_drawn", "p_idle", "p_keeper", "p_made", "p_maker"}));
}

TEST(RoomPictures, TheStartUpCheckNamesAPictureNamedAfterARoomThatLacksIt) {
    World w = world();
    w.catalogue.rooms[2].placements.push_back({.type = "maker"});
    w.catalogue.rooms[1].placements.push_back({.type = "namer"});
    w.catalogue.pictures.push_back({"p_huge", 5000, 10, 0, 0, 1, ""});
    w.catalogue.pictures.push_back({"p_blown_up", 100, 100, 0, 0, 1, "", 2.0});
    const auto problems = rt::check_catalogue(w.catalogue);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "picture p_huge has frames of 5000x10, more than the 4096 a texture may be",
                  "picture p_blown_up is cooked at a scale of 2.000000, not more than 0 and at "
                  "most 1",
                  "missing picture p_two drawn by namer in two"}));
}

}  // namespace
