// The frame contract: the order of phases, countdowns, and what a frame sees of the
// instances created and destroyed in it.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using probe::Log;
using probe::World;

// Starting the game runs frame 0, which logs neither a step nor a draw. Both creations come before
// the first room_start, so a room_start handler can count on every placed instance being there.
TEST(FrameLoop, RoomStartCreatesPlacedThenRunsRoomStart) {
    World w({"a", "b"}, {{.name = "one", .placements = {{.type = "a"}, {.type = "b"}}}});
    w.start();
    EXPECT_EQ(w.at(0), (Log{"create a", "create b", "room_start a", "room_start b"}));
}

// The countdown set to 1 in the create of frame 0 is due in frame 1, where it comes ahead of the
// press. The speed set by the step moves the instance in that same frame: y goes from 500 to 501
// in frame 1 and to 502 in frame 2.
TEST(FrameLoop, PhasesRunInOrder) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 500}}}});
    w.hooks["a"].create = [](rt::Instance& self) { self.set_countdown(2, 1); };
    w.hooks["a"].step = [](rt::Instance& self) { self.vspeed = 1; };
    auto& sim = w.start();
    sim.press(500, 500);
    sim.step();
    EXPECT_EQ(w.at(1), (Log{"countdown2 a", "press a", "step a", "draw a"}));
    sim.release();
    sim.step();
    EXPECT_EQ(w.at(2), (Log{"release a", "release_anywhere a", "step a", "draw a"}));
    EXPECT_DOUBLE_EQ(sim.only("a").y, 502);  // motion after step, once a frame
}

// Both edges of a touch shorter than a frame must reach the handlers, or a quick tap would be
// lost. The pointer's flags still describe the frame just run, so after it held is already false
// while released is true.
TEST(FrameLoop, PressAndReleaseInOneFrameAreBothDeliveredPressFirst) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 500}}}});
    auto& sim = w.start();
    sim.press(500, 500);
    sim.release();
    sim.step();
    EXPECT_EQ(w.logic_at(1), (Log{"press a", "release a", "release_anywhere a", "step a"}));
    EXPECT_FALSE(sim.game().pointer().held);
    EXPECT_TRUE(sim.game().pointer().released);
}

// A countdown set to N in frame F fires in frame F + N, whoever set it and in whatever
// phase; setting it again restarts it.
struct CountdownCase {
    // Names the setter's handler that sets the countdown. A name that matches none of the
    // comparisons in the test installs no hook, so nothing fires and the case fails.
    const char* phase;
    int frames;
};

class CountdownFromPhase : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownFromPhase, FiresNFramesLater) {
    const auto [phase, n] = GetParam();
    // "a" is placed ahead of the setter, so it is there when the setter's create looks it up. They
    // share a position, so the press at (500, 500) hits the setter too.
    World w({"a", "setter"}, {{.name = "one",
                               .placements = {{.type = "a", .x = 500, .y = 500},
                                              {.type = "setter", .x = 500, .y = 500}}}});
    const std::string which = phase;
    std::int64_t set_in = -1;
    const auto set = [&](rt::Instance& self) {
        // Only the first call sets the countdown. A later one would restart it and move the frame
        // in which it is due.
        if (set_in < 0) {
            set_in = self.game().frame();
            self.game().nth("a", 0)->set_countdown(0, n);
        }
    };
    auto& hooks = w.hooks["setter"];
    if (which == "create") hooks.create = set;
    if (which == "step")
        hooks.step = [&](rt::Instance& s) {
            if (s.game().frame() == 3) set(s);
        };
    if (which == "press") hooks.press = set;
    if (which == "room_start") hooks.room_start = set;
    if (which == "countdown") {
        // The setter's own countdown has index 1 and runs out in frame 2, where its handler sets
        // index 0 of "a". With n = 4 that one fires in frame 6.
        hooks.create = [](rt::Instance& s) { s.set_countdown(1, 2); };
        hooks.countdown = [&](rt::Instance& s, int) { set(s); };
    }
    auto& sim = w.start();
    sim.step(2);
    sim.press(500, 500);
    // The latest setting is in frame 3, by the press or the step, so the last firing is due in
    // frame n + 3. The run goes on to frame n + 6, which would show a countdown that fires twice.
    sim.step(n + 4);
    std::vector<std::int64_t> fired;
    for (std::int64_t f = 0; f <= sim.frame(); ++f) {
        for (const auto& line : w.at(f)) {
            if (line == "countdown0 a") fired.push_back(f);
        }
    }
    EXPECT_EQ(fired, (std::vector<std::int64_t>{set_in + n})) << phase;
}

// Countdowns run before presses and steps, so a 1 set in the step of frame 3 waits for frame 4. A
// 1 set in room_start, in frame 0, fires in frame 1.
INSTANTIATE_TEST_SUITE_P(Phases, CountdownFromPhase,
                         testing::Values(CountdownCase{"create", 5}, CountdownCase{"room_start", 1},
                                         CountdownCase{"countdown", 4}, CountdownCase{"press", 3},
                                         CountdownCase{"step", 1}, CountdownCase{"step", 7}));

// Both countdowns would fire in frame 4 if the step of frame 2 left them alone. The run to frame
// 10 also shows that a countdown fires once and then reads 0, without starting over.
TEST(Countdown, SettingAgainRestartsAndZeroTurnsOff) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "a"}}}});
    w.hooks["a"].create = [](rt::Instance& s) {
        s.set_countdown(0, 4);
        s.set_countdown(1, 4);
    };
    w.hooks["a"].step = [](rt::Instance& s) {
        if (s.game().frame() == 2) {
            s.set_countdown(0, 4);  // restarts: fires in 6, not 4
            s.set_countdown(1, 0);  // off
        }
    };
    auto& sim = w.start();
    sim.step(10);
    int fired = 0;
    for (std::int64_t f = 0; f <= 10; ++f) {
        for (const auto& line : w.at(f)) {
            if (line.rfind("countdown", 0) == 0) {
                EXPECT_EQ(line, "countdown0 a");
                EXPECT_EQ(f, 6);
                ++fired;
            }
        }
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sim.only("a").countdown(0), 0);
}

// Index 3 is set before index 1 yet fires after it, so the order of setting doesn't count. All the
// countdowns of "a" come before the first of "b".
TEST(Countdown, CountdownsGoInInstanceOrderThenIndexOrder) {
    World w({"a", "b"}, {{.name = "one", .placements = {{.type = "a"}, {.type = "b"}}}});
    const auto both = [](rt::Instance& s) {
        s.set_countdown(3, 2);
        s.set_countdown(1, 2);
    };
    w.hooks["a"].create = both;
    w.hooks["b"].create = both;
    w.start().step(2);
    EXPECT_EQ(w.logic_at(2), (Log{"countdown1 a", "countdown3 a", "countdown1 b", "countdown3 b",
                                  "step a", "step b"}));
}

TEST(Creation, InstanceCreatedByStepStepsLaterInTheSamePhase) {
    World w({"a", "b"}, {{.name = "one", .placements = {{.type = "a"}}}});
    // Place 0 of the object list is "a", the first name given to World. The creation check reports
    // a creation that this list doesn't name.
    w.catalogue.objects[0].creates = {"b"};
    w.hooks["a"].step = [](rt::Instance& s) {
        if (s.game().frame() == 1) s.game().create("b", 10, 20, 0);
    };
    auto& sim = w.start();
    sim.step();
    EXPECT_EQ(w.logic_at(1), (Log{"step a", "create b", "step b"}));
    rt::Instance& b = sim.only("b");
    EXPECT_EQ(b.xstart, 10);
    EXPECT_EQ(b.ystart, 20);
    EXPECT_EQ(b.xscale, 1);
    EXPECT_EQ(b.angle, 0);
}

// The pictures reach 50 units each way, so x = 520 is inside "b" (450 to 550) and "a" (490 to 590)
// but outside "c". Neither depth nor the order of the object list changes the delivery, which
// follows the placements. The tap presses in frame 1 and releases in frame 2.
TEST(Pointer, ReleaseGoesToEveryInstanceUnderThePointerInInstanceOrder) {
    World w({"a", "b", "c"}, {{.name = "one",
                               .placements = {{.type = "b", .x = 500, .y = 500, .depth = 5},
                                              {.type = "a", .x = 540, .y = 500, .depth = -5},
                                              {.type = "c", .x = 900, .y = 500}}}});
    auto& sim = w.start();
    sim.tap(520, 500);
    EXPECT_EQ(w.logic_at(2),
              (Log{"release b", "release a", "release_anywhere b", "release_anywhere a",
                   "release_anywhere c", "step b", "step a", "step c"}));
}

TEST(Pointer, SnapshotBeforeDelivery) {
    // a destroys b during the release (b gets nothing more) and creates c under the
    // pointer (c gets nothing this frame).
    World w(
        {"a", "b", "c"},
        {{.name = "one",
          .placements = {{.type = "a", .x = 500, .y = 500}, {.type = "b", .x = 500, .y = 500}}}});
    w.catalogue.objects[0].creates = {"c"};
    w.hooks["a"].release = [](rt::Instance& s) {
        if (rt::Instance* b = s.game().nth("b", 0)) s.game().destroy(*b);
        s.game().create("c", 500, 500, 0);
    };
    auto& sim = w.start();
    sim.tap(500, 500);
    EXPECT_EQ(w.logic_at(2), (Log{"release a", "destroy b", "create c", "release_anywhere a",
                                  "step a", "step c"}));
    // The second tap releases in frame 4. The "c" of the first tap is now among the receivers,
    // while the one created during this release only gets its step.
    sim.tap(500, 500);
    EXPECT_EQ(w.logic_at(4), (Log{"release a", "create c", "release c", "release_anywhere a",
                                  "release_anywhere c", "step a", "step c", "step c"}));
}

// Leaving is an edge: it needs the pointer to have been over the instance before. Frame 5
// therefore logs only a step, as the pointer rests where it was released.
TEST(Pointer, LeaveFiresWhenThePointerIsNoLongerOverHeldOrNot) {
    World w({"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 500}}}});
    auto& sim = w.start();
    sim.press(500, 500);
    sim.step();
    sim.move(700, 500);  // held, slides off
    sim.step();
    EXPECT_EQ(w.logic_at(2), (Log{"leave a", "step a"}));
    sim.move(500, 500);
    sim.step();
    sim.release();  // released over it; the pointer stays there
    sim.step();
    sim.step();
    EXPECT_EQ(w.logic_at(5), (Log{"step a"}));
    sim.move(800, 800);  // a move without a hold, as a mouse dragged elsewhere would give
    sim.step();
    EXPECT_EQ(w.logic_at(6), (Log{"leave a", "step a"}));
}

TEST(Pointer, PointerKeepsItsPositionAfterRelease) {
    World w({"a"});
    auto& sim = w.start();
    sim.press(300, 400);
    sim.step();
    EXPECT_TRUE(sim.game().pointer().held);
    EXPECT_TRUE(sim.game().pointer().pressed);
    sim.move(350, 420);
    sim.release();
    sim.step();
    // The released flag lasts through the frame that delivers the release, so a second step is
    // needed to see it cleared.
    sim.step();
    const rt::Pointer& p = sim.game().pointer();
    EXPECT_FALSE(p.held);
    EXPECT_FALSE(p.released);
    EXPECT_EQ(p.x, 350);
    EXPECT_EQ(p.y, 420);
}

// Each destroy handler sees a count that no longer includes its own instance, so three give 2, 1,
// 0. The entry of 100 is added after destroy_all returns and shows that no handler was put off
// until later.
TEST(Destroy, DestroyAllRunsEachHandlerAtOnceWithCountsUpdated) {
    World w({"a", "b"},
            {{.name = "one",
              .placements = {{.type = "a"}, {.type = "b"}, {.type = "b"}, {.type = "b"}}}});
    std::vector<int> counts_seen;
    w.hooks["b"].destroy = [&](rt::Instance& s) { counts_seen.push_back(s.game().count("b")); };
    w.hooks["a"].step = [&](rt::Instance& s) {
        if (s.game().frame() == 1) {
            s.game().destroy_all("b");
            counts_seen.push_back(100 + s.game().count("b"));
        }
    };
    auto& sim = w.start();
    sim.step();
    EXPECT_EQ(counts_seen, (std::vector<int>{2, 1, 0, 100}));
    EXPECT_EQ(w.logic_at(1), (Log{"step a", "destroy b", "destroy b", "destroy b"}));
}

// Destroying itself takes the instance out of searches at once and runs its destroy handler inside
// the step. The object must stay readable until the step returns, since the rest of the handler
// still uses its position.
TEST(Destroy, SelfDestroyedInstanceFinishesItsHandlerAndGetsNothingMore) {
    World w({"a", "b"}, {{.name = "one", .placements = {{.type = "a", .x = 50, .y = 60}}}});
    w.catalogue.objects[0].creates = {"b"};
    double x_after = 0;
    w.hooks["a"].step = [&](rt::Instance& s) {
        s.destroy();
        x_after = s.x;
        s.game().create("b", s.x, s.y, 0);
        EXPECT_FALSE(s.game().exists("a"));
    };
    auto& sim = w.start();
    sim.step(2);
    EXPECT_EQ(x_after, 50);
    EXPECT_EQ(w.logic_at(1), (Log{"step a", "destroy a", "create b", "step b"}));
    EXPECT_EQ(w.logic_at(2), (Log{"step b"}));
}

// A grandkid counts as a kid and as a base, so three of the four instances match "base". The index
// given to nth follows placement order among the matches, and one past the last gives null.
TEST(Types, CountsAndSearchesByExactTypeOrWithChildren) {
    World w({"base", "kid", "grandkid", "other"},
            {{.name = "one",
              .placements = {{.type = "kid", .x = 100},
                             {.type = "base", .x = 400},
                             {.type = "grandkid", .x = 900},
                             {.type = "other", .x = 950}}}},
            {{"kid", "base"}, {"grandkid", "kid"}});
    auto& sim = w.start();
    rt::Game& g = sim.game();
    EXPECT_EQ(g.count("base"), 3);
    EXPECT_EQ(g.count("base", rt::Match::exact), 1);
    EXPECT_EQ(g.count("kid"), 2);
    EXPECT_TRUE(g.exists("grandkid", rt::Match::exact));
    EXPECT_EQ(g.nth("base", 0)->x, 100);
    EXPECT_EQ(g.nth("base", 2)->x, 900);
    EXPECT_EQ(g.nth("base", 3), nullptr);
    EXPECT_EQ(g.nth("base", 0, rt::Match::exact)->x, 400);
    EXPECT_EQ(g.nearest("base", 800, 0)->x, 900);
    // The base at 400 is closer, but a search for a type never takes in its parent. Of the
    // matches, the kid is 350 away and the grandkid 450.
    EXPECT_EQ(g.nearest("kid", 450, 0)->x, 100);
    EXPECT_EQ(g.count("nothing"), 0);
}

// Places count from 0 in the order of the catalogue's list, so place 2 is the third type.
TEST(Types, CreateAtPlaceUsesTheObjectListOrder) {
    World w({"a", "b", "c"});
    auto& sim = w.start();
    rt::Instance* made = sim.game().create_at_place(2, 10, 10, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type().name, "c");
}

}  // namespace
