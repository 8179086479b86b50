/*
 * Checks how a shape example room brings its shape and then its things one by one, each saying its
 * word soon after it comes, and how taps and leaving the room change that. Untouched, the shape
 * comes on frame 5 and the things from frame 113 on, 100 frames apart, each speaking eight frames
 * after it comes. A release on the shape is answered at once, one on a thing four frames later.
 * The fixture's helpers step the room to a frame, so the tests call them in rising frame order.
 */
#include <gtest/gtest.h>

#include "app/app_catalogue.h"
#include "tests/harness/room_test.h"

namespace {

using harness::PlayedSound;
using Room = harness::RoomTest;

class ShapeExamples : public Room {
protected:
    // Runs to room frame k and gives the instances of the type that stand then.
    std::vector<rt::Instance*> at_frame(std::int64_t k, const char* type) {
        step_to(k);
        return sim->all(type);
    }
    // Pins the coming to a single frame: none on k - 1, exactly one on k. The room must not have
    // reached k before the call, or the first check finds the instance already there.
    void expect_comes(const char* type, std::int64_t k, double x, double y) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(at_frame(k - 1, type).empty());
        const std::vector<rt::Instance*> made = at_frame(k, type);
        // Guards made[0] below. A failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->x, x);
        EXPECT_EQ(made[0]->y, y);
        EXPECT_EQ(made[0]->depth, 0);
        EXPECT_EQ(made[0]->xscale, 1);
        EXPECT_EQ(made[0]->yscale, 1);
    }
    // Presses on k - 1 and releases on k. The item must already stand on k - 2, where its place is
    // read, so a thing that comes on 113 can be released on 115 at the earliest.
    void tap_on(std::int64_t k, const char* type) {
        step_to(k - 2);
        const rt::Instance& item = sim->only(type);
        tap_at(k - 1, k, item.x, item.y);
    }
};

TEST_F(ShapeExamples, UntouchedTheShapeThenEachThingComeAndSpeakOnTime) {
    enter("rm_shapes_example_01");
    expect_comes("obj_sha_exam_circle", 5, 960, 250);
    expect_comes("obj_sha_exam_alarm", 113, 480, 700);
    expect_comes("obj_sha_exam_sun", 213, 960, 700);
    expect_comes("obj_sha_exam_wheel", 313, 1400, 700);
    // Well past the last word on 321, so a fifth saying would show in the list.
    step_to(600);
    EXPECT_EQ(sounds(),
              (std::vector<PlayedSound>{heard("snd_circle", 1, 13), heard("snd_alarm", 1, 121),
                                        heard("snd_sun", 1, 221), heard("snd_wheel", 1, 321)}));
}

// The two things stand 288 to each side of x = 960, on 672 and 1248.
TEST_F(ShapeExamples, TheRhombusBringsTwoThingsEitherSideOfTheCentre) {
    enter("rm_shapes_example_06");
    expect_comes("obj_sha_exam_kite", 113, 672, 700);
    expect_comes("obj_sha_exam_rhombus_sign_board", 213, 1248, 700);
    // Counted once the second thing stands; a third, which other rooms bring on 313, would raise
    // the number by frame 600.
    const std::size_t standing = rt::GameProbe::instances(sim->game()).size();
    step_to(600);
    EXPECT_EQ(rt::GameProbe::instances(sim->game()).size(), standing);
    EXPECT_EQ(sounds().back(), heard("snd_signboard", 1, 221));
}

// Every room's shape and things, in the order they come.
struct RoomCase {
    const char* room;
    // The shape's word first, then one for each thing; the position in the list decides the
    // expected frame.
    std::vector<const char*> sounds;
};

class ShapeExampleRooms : public Room, public testing::WithParamInterface<RoomCase> {};

TEST_P(ShapeExampleRooms, SayTheirShapeAndThings) {
    enter(GetParam().room);
    step_to(600);
    std::vector<PlayedSound> expected;
    for (std::size_t i = 0; i < GetParam().sounds.size(); ++i) {
        // Gives 13, 121, 221 and 321 for i = 0 to 3: 108 frames from the shape's word to the first
        // thing's, then 100 for each further one. Taking (i > 0) from i keeps the unsigned value
        // at 0 for the shape instead of wrapping.
        expected.push_back(
            heard(GetParam().sounds[i], 1, 13 + 108 * (i > 0) + 100 * (i - (i > 0))));
    }
    EXPECT_EQ(sounds(), expected);
}

// Rooms 01 and 06 have no row here; the tests above run them.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeExampleRooms,
    testing::Values(
        RoomCase{"rm_shapes_example_02",
                 {"snd_heart", "snd_balloon", "snd_lollipop", "snd_Strawberry"}},
        RoomCase{"rm_shapes_example_03",
                 {"snd_oval", "snd_egg", "snd_racetrack", "snd_rugby_ball"}},
        RoomCase{"rm_shapes_example_04", {"snd_rectangle", "snd_bus", "snd_mobile", "snd_tv"}},
        RoomCase{"rm_shapes_example_05", {"snd_square", "snd_clock", "snd_dice", "snd_window"}},
        RoomCase{"rm_shapes_example_07",
                 {"snd_star", "snd_christmas_star", "snd_magic_wand", "snd_Starfish"}},
        RoomCase{"rm_shapes_example_08",
                 {"snd_triangle", "snd_hanger", "snd_sandwitch", "snd_signboard"}}),
    [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.room); });

TEST_F(ShapeExamples, AReleaseOnTheShapeSaysItAtOnceAndTheThingsStillComeOnTime) {
    enter("rm_shapes_example_01");
    tap_on(200, "obj_sha_exam_circle");
    EXPECT_EQ(sounds().back(), heard("snd_circle", 1, 200));
    expect_comes("obj_sha_exam_sun", 213, 960, 700);
}

// A release does not cancel the shape's pending first saying, so the name starts on 10 and again
// on 13. Things behave otherwise: there the release replaces it.
TEST_F(ShapeExamples, AReleaseBeforeTheFirstSayingStartsTheNameTwice) {
    enter("rm_shapes_example_01");
    tap_on(10, "obj_sha_exam_circle");
    step_to(20);
    EXPECT_EQ(sounds(),
              (std::vector<PlayedSound>{heard("snd_circle", 1, 10), heard("snd_circle", 1, 13)}));
}

TEST_F(ShapeExamples, ASecondReleaseCutsTheNameAndSaysItAgain) {
    enter("rm_shapes_example_01");
    tap_on(30, "obj_sha_exam_circle");
    tap_on(33, "obj_sha_exam_circle");
    const auto stops = sim->events("stop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().text, "snd_circle");
    // Event frames are absolute, hence the added start; the stop falls on the same frame as the
    // new saying.
    EXPECT_EQ(stops.back().frame, start + 33);
    EXPECT_EQ(sounds().back(), heard("snd_circle", 1, 33));
}

TEST_F(ShapeExamples, TheShapeGrowsWhilePressed) {
    enter("rm_shapes_example_01");
    step_to(20);
    const rt::Instance& card = sim->only("obj_sha_exam_circle");
    press_at(21, card.x, card.y);
    EXPECT_DOUBLE_EQ(card.xscale, 1.3);
    // The pointer leaves the shape without a release, and that alone brings it back to full size
    // on the next frame.
    sim->move(card.x, 1000);
    sim->step();
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    EXPECT_DOUBLE_EQ(card.yscale, 1.0);
}

// The alarm comes on 113 and would speak on 121; the release on 115 moves its word to 115 + 4 =
// 119, and nothing follows on 121.
TEST_F(ShapeExamples, AReleaseOnAThingJustComeReplacesItsFirstSaying) {
    enter("rm_shapes_example_01");
    tap_on(115, "obj_sha_exam_alarm");
    step_to(200);
    EXPECT_EQ(sounds_named("snd_alarm"), std::vector<PlayedSound>{heard("snd_alarm", 1, 119)});
}

TEST_F(ShapeExamples, AReleaseOnAThingStopsOnlyItsOwnWord) {
    enter("rm_shapes_example_01");
    tap_on(150, "obj_sha_exam_circle");  // the shape speaks again
    tap_on(152, "obj_sha_exam_alarm");
    const auto stops = sim->events("stop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().text, "snd_alarm");
    // A general stop would also cut the shape's name, said again just before on 150.
    EXPECT_TRUE(sim->events("stopall").empty());
    step_to(160);
    EXPECT_EQ(sounds_named("snd_alarm").back(), heard("snd_alarm", 1, 156));
}

TEST_F(ShapeExamples, LeavingTheRoomStopsTheShapeAndThingsThatCameAndNoMoreCome) {
    enter("rm_shapes_example_01");
    // By now the shape and the alarm have come, on 5 and 113, but not the sun, due on 213; so
    // exactly two sounds are stopped.
    step_to(149);
    sim->goto_room("rm_sub4");
    std::vector<std::string> stopped;
    for (const auto& e : sim->events("stop")) stopped.push_back(e.text);
    EXPECT_EQ(stopped, (std::vector<std::string>{"snd_circle", "snd_alarm"}));
    // Long enough to pass the frames on which the sun and the wheel were due.
    sim->step(300);
    EXPECT_TRUE(sim->all("obj_sha_exam_sun").empty());
    EXPECT_TRUE(sounds_named("snd_sun").empty());
}

TEST_F(ShapeExamples, ThePanelStandsBehindTheShapeAndThings) {
    enter("rm_shapes_example_01");
    // The shape and things have depth 0, as expect_comes() checks; the larger depth lies further
    // back.
    EXPECT_EQ(sim->only("obj_shapes_example_bg_front").depth, 1);
}

// A room that is not one of the eight: the controller creates nothing.
TEST(ShapeExampleController, OutsideItsRoomsCreatesNothing) {
    rt::Catalogue catalogue = rooms::app_catalogue();
    // The room has to be added before the catalogue is moved into the simulation below.
    catalogue.rooms.push_back(
        {.name = "rm_elsewhere", .placements = {{.type = "obj_shapes_example_ctrl"}}});
    auto sim = std::make_unique<harness::Sim>(std::move(catalogue));
    sim->goto_room("rm_elsewhere");
    // Counted after entering, so the controller itself is included; the 400 frames then outlast
    // the last coming in a real shape room, on 313.
    const std::size_t standing = rt::GameProbe::instances(sim->game()).size();
    sim->step(400);
    EXPECT_EQ(rt::GameProbe::instances(sim->game()).size(), standing);
    EXPECT_TRUE(sim->sounds_since(sim->frame() - 400).empty());
}

}  // namespace
