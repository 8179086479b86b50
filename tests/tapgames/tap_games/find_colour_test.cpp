// Find the colour, frame by frame: the request and the colour word, the click, shrink and
// vanishing of a thing of the colour, the one timer and its jump, and the wrong pick.
#include <string>

#include "kit/room_layout.h"
#include "tapgames/tap_games/find_colour_table.h"
#include "tests/tapgames/tap_games/tap_games_fixture.h"

namespace {

using harness::Voice;
using tapgames::find_colour_rooms;
using tapgames::target_type;

std::string find_room(std::size_t index) {
    return "rmfindcolor" + std::to_string(index + 1);
}

class FindColour : public tap_games_test::TapGameRoom {
protected:
    // The room's things of its colour, in placement order.
    std::vector<rt::Instance*> targets(const std::string& colour) const {
        return sim->all(target_type(colour));
    }
    // Frames after room frame f at which the room changed next, or -1.
    std::int64_t jump_after(std::int64_t f) const {
        for (const std::int64_t change : room_changes()) {
            if (change > f) return change;
        }
        return -1;
    }
};

class EveryFindColourRoom : public FindColour, public testing::WithParamInterface<std::size_t> {};

// The request 5 frames after the start, the colour word 90 frames after that, and no more.
TEST_P(EveryFindColourRoom, AsksForItsColourAtFiveAndNamesItAtNinetyFive) {
    const std::size_t k = GetParam();
    const std::string colour = find_colour_rooms()[k].colour;
    enter(find_room(k));
    tap(20, sim->only("obj_find_color_" + colour));  // the prompt answers no tap
    step_to(300);
    EXPECT_EQ(voices(),
              (std::vector<Voice>{{"snd_lets_tap_the_color", 1, 5}, {"snd_" + colour, 1, 95}}));
}

// Its things of the colour are of its colour's target type alone; the others are wrong
// picks, never a target of another colour; its close button stands in the corner.
TEST_P(EveryFindColourRoom, HoldsItsThingsAndItsCloseButton) {
    const std::size_t k = GetParam();
    const std::string colour = find_colour_rooms()[k].colour;
    enter(find_room(k));
    EXPECT_EQ(targets(colour).size(), 3u);
    EXPECT_EQ(sim->all("obj_find_white_wrong").size(), 5u);
    for (const char* other : tapgames::find_colours) {
        if (other != colour) {
            EXPECT_TRUE(targets(other).empty()) << other;
        }
    }
    const rt::Instance& close = sim->only("obj_colors_close");
    EXPECT_EQ(close.x, kit::close_x);
    EXPECT_EQ(close.y, kit::close_y);
    for (rt::Instance* thing : targets(colour)) ASSERT_NE(thing->picture, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryFindColourRoom, testing::Range<std::size_t>(0, 11));

// One thing of the colour alone on a bench.
class OneTarget : public FindColour {
protected:
    void SetUp() override {
        open({{.type = "obj_find_red",
               .x = 600,
               .y = 500,
               .xscale = 0.45,
               .yscale = 0.45,
               .picture = "spr_apple"}});
    }
    rt::Instance& apple() const { return sim->only("obj_find_red"); }
};

TEST_F(OneTarget, AReleaseClicksShrinksItAndItGoesFourFramesLaterThenTheJump) {
    tap(1, apple());
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_button", 0, 2}}));
    EXPECT_DOUBLE_EQ(apple().xscale, 0.35);
    EXPECT_DOUBLE_EQ(apple().yscale, 0.35);
    step_to(5);
    ASSERT_NE(sim->first("obj_find_red"), nullptr);
    EXPECT_EQ(sim->first("obj_find_color_next_room"), nullptr);
    step_to(6);
    EXPECT_EQ(sim->first("obj_find_red"), nullptr);
    const rt::Instance& timer = sim->only("obj_find_color_next_room");
    EXPECT_EQ(timer.x, 600);
    EXPECT_EQ(timer.y, 500);
    step_to(65);
    EXPECT_EQ(sim->room(), bench);
    step_to(66);  // 64 frames after the release
    EXPECT_TRUE(sim->room().starts_with("rmfindcolor"));
    EXPECT_EQ(jump_after(0), 66);
}

TEST_F(OneTarget, TwoReleasesClickTwiceShrinkByTwoTenthsAndPutItsGoingOff) {
    tap(1, apple());
    tap(3, apple());
    EXPECT_EQ(sounds_named("snd_button").size(), 2u);
    EXPECT_NEAR(apple().xscale, 0.25, 1e-9);
    step_to(7);
    ASSERT_NE(sim->first("obj_find_red"), nullptr);
    step_to(8);  // 4 frames after the second release
    EXPECT_EQ(sim->first("obj_find_red"), nullptr);
    EXPECT_EQ(sim->all("obj_find_color_next_room").size(), 1u);
}

// A child tapping as fast as a finger can shrinks it only down to a fingertip's size.
TEST_F(OneTarget, NeverShrinksBelowAFingertip) {
    for (int f = 1; f <= 21; f += 2) tap(f, apple());
    const auto box = rt::hit_box(apple());
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->right - box->left, tapgames::smallest_size, 1e-6);
    EXPECT_NEAR(box->bottom - box->top, tapgames::smallest_size, 1e-6);
    EXPECT_EQ(sounds_named("snd_button").size(), 11u);
    step_to(25);
    EXPECT_NE(sim->first("obj_find_red"), nullptr);
    step_to(26);
    EXPECT_EQ(sim->first("obj_find_red"), nullptr);
}

class FindColourBench : public FindColour {};

TEST_F(FindColourBench, AThingPlacedSmallerThanAFingertipDoesNotShrink) {
    open({{.type = "obj_find_red",
           .x = 600,
           .y = 500,
           .xscale = 0.1,
           .yscale = 0.1,
           .picture = "spr_apple"}});
    tap(1, sim->only("obj_find_red"));
    EXPECT_DOUBLE_EQ(sim->only("obj_find_red").xscale, 0.1);
}

// Three things of one colour over each other: one release reaches all three, they go in
// one frame, and only the last of them to go finds none of its kind left.
TEST_F(FindColourBench, ThingsGoingInOneFrameLeaveOneTimer) {
    std::vector<rt::Placement> things;
    for (int i = 0; i < 3; ++i) {
        things.push_back({.type = "obj_find_blue",
                          .x = 900.0 + 10 * i,
                          .y = 500,
                          .xscale = 0.45,
                          .yscale = 0.45,
                          .picture = "spr_blueberry"});
    }
    open(things);
    tap(1, 910, 500);
    EXPECT_EQ(sounds_named("snd_button").size(), 3u);
    step_to(6);
    EXPECT_TRUE(targets("blue").empty());
    const auto timers = sim->all("obj_find_color_next_room");
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]->x, 920);  // the last of them to run its end test
    step_to(66);
    EXPECT_EQ(room_changes(), (std::vector<std::int64_t>{66}));
}

class RedRoom : public FindColour {
protected:
    void SetUp() override { enter("rmfindcolor1"); }
};

// Each of the room's things goes without a timer but the last; the jump comes 64 frames
// after the last release, before the colour word would have come.
TEST_F(RedRoom, TheLastThingFoundLeadsOnAndTheColourWordIsNeverSaid) {
    ASSERT_EQ(std::string(find_colour_rooms()[0].colour), "red");
    const auto things = targets("red");
    ASSERT_EQ(things.size(), 3u);
    tap(1, *things[0]);
    tap(10, *things[1]);
    step_to(15);
    EXPECT_EQ(targets("red").size(), 1u);
    EXPECT_EQ(sim->first("obj_find_color_next_room"), nullptr);
    tap(20, *targets("red")[0]);
    step_to(25);
    EXPECT_EQ(sim->all("obj_find_color_next_room").size(), 1u);
    step_to(85);
    EXPECT_EQ(jump_after(0), 85);
    EXPECT_TRUE(sounds_named("snd_red").empty());
}

TEST_F(RedRoom, AWrongPickShakesAndSaysNoAtEveryRelease) {
    rt::Instance& wrong = *sim->all("obj_find_white_wrong").front();
    const double x = wrong.x;
    tap(1, wrong);
    EXPECT_EQ(x_offsets(wrong, 2, 7), (std::vector<double>{-2, -4, -5, -3, -1, 1}));
    tap(8, wrong);  // mid-shake: from offset 0 again
    step_to(9);
    EXPECT_EQ(wrong.x - x, -2);
    step_to(40);
    EXPECT_EQ(wrong.x, x);
    EXPECT_EQ(sounds_named("snd_no"),
              (std::vector<harness::PlayedSound>{heard("snd_no", 0, 2), heard("snd_no", 0, 9)}));
    EXPECT_EQ(stops_since(0), 0);
    EXPECT_EQ(sim->room(), "rmfindcolor1");
}

}  // namespace
