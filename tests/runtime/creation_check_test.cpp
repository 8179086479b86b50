// A type's handlers create only what its `creates` (or its parents', or its `creates_in` for
// the room) names; any other creation is reported, naming both types, once. What the room
// places and what a caller outside the loop creates are no type's creations.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using probe::World;

std::vector<std::string> errors(harness::Sim& sim) {
    std::vector<std::string> texts;
    for (const rt::TraceEvent& e : sim.events("error")) texts.push_back(e.text);
    return texts;
}

// "maker" is placed in room one (its parent "base"); in its step of frame 1 it creates "made"
// twice, and "made" creates "inner" as it is created.
struct CreationCase {
    const char* what;
    std::vector<std::string> maker_creates;
    std::vector<std::string> base_creates;
    std::vector<std::string> made_creates;
    std::vector<std::string> maker_in_room_one;  // its creates_in for room one, if any
    std::vector<std::string> expected;
};

class Creations : public testing::TestWithParam<CreationCase> {};

TEST_P(Creations, AreCheckedAgainstTheCreatorsLists) {
    const CreationCase& c = GetParam();
    World w({"base", "maker", "made", "inner"},
            {{.name = "one", .placements = {{.type = "maker"}}}}, {{"maker", "base"}});
    w.catalogue.objects[0].creates = c.base_creates;
    w.catalogue.objects[1].creates = c.maker_creates;
    w.catalogue.objects[2].creates = c.made_creates;
    if (!c.maker_in_room_one.empty()) {
        w.catalogue.objects[1].creates_in = [&c](std::string_view room) {
            return room == "one" ? c.maker_in_room_one : std::vector<std::string>{};
        };
    }
    w.hooks["maker"].step = [](rt::Instance& s) {
        if (s.game().frame() != 1) return;
        s.game().create("made", 0, 0, 0);
        s.game().create("made", 0, 0, 0);
    };
    w.hooks["made"].create = [](rt::Instance& s) { s.game().create("inner", 0, 0, 0); };
    auto& sim = w.start();
    sim.allow_errors();
    sim.step(2);
    EXPECT_EQ(errors(sim), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Creations,
    testing::Values(CreationCase{"each names what it makes", {"made"}, {}, {"inner"}, {}, {}},
                    CreationCase{"the parent's list counts", {}, {"made"}, {"inner"}, {}, {}},
                    CreationCase{"the room's row counts", {}, {}, {"inner"}, {"made"}, {}},
                    CreationCase{"a creation no list names is reported once",
                                 {},
                                 {},
                                 {"inner"},
                                 {},
                                 {"maker creates made, which its creates does not name (in one)"}},
                    // What "made" creates as it is created is its own creation, not its maker's.
                    CreationCase{
                        "the innermost handler creates",
                        {"made", "inner"},
                        {},
                        {},
                        {},
                        {"made creates inner, which its creates does not name (in one)"}}));

TEST(Creations, WhatTheRoomPlacesOrACallerOutsideTheLoopCreatesIsNoTypesCreation) {
    World w({"a", "b"}, {{.name = "one", .placements = {{.type = "a"}, {.type = "b"}}}});
    auto& sim = w.start();
    sim.allow_errors();
    sim.game().create("b", 0, 0, 0);
    sim.step();
    EXPECT_EQ(errors(sim), std::vector<std::string>{});
}

TEST(Creations, WhatADestroyedInstanceCreatesIsItsOwnCreation) {
    World w({"a", "b", "c"}, {{.name = "one", .placements = {{.type = "a"}, {.type = "b"}}}});
    w.catalogue.objects[0].creates = {"c"};
    w.hooks["a"].step = [](rt::Instance& s) {
        if (rt::Instance* b = s.game().nth("b", 0)) s.game().destroy(*b);
    };
    w.hooks["b"].destroy = [](rt::Instance& s) { s.game().create("c", 0, 0, 0); };
    auto& sim = w.start();
    sim.allow_errors();
    sim.step();
    EXPECT_EQ(errors(sim),
              std::vector<std::string>{"b creates c, which its creates does not name (in one)"});
}

}  // namespace
