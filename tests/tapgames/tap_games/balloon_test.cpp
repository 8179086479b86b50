// The balloon pop game, frame by frame: when balloons come, where they start and how they
// rise, what a release pops and says, the exit strip, and leaving and coming back.
#include <algorithm>
#include <set>

#include "kit/room_layout.h"
#include "tapgames/tap_games/balloon_table.h"
#include "tests/tapgames/tap_games/tap_games_fixture.h"

namespace {

using harness::Voice;
using tapgames::balloon_lanes;

class Balloons : public tap_games_test::TapGameRoom {
protected:
    void SetUp() override { enter("rm_balloon_numbers"); }

    // The creation frames of the balloons of the next `frames` frames, with each one's lane
    // and type.
    struct Spawn {
        std::int64_t frame;
        double x;
        std::string type;
    };
    std::vector<Spawn> spawns_until(std::int64_t last) {
        std::vector<Spawn> out;
        std::set<int> seen;
        while (now() < last) {
            step_to(now() + 1);
            for (rt::Instance* b : balloons()) {
                if (seen.insert(b->id()).second) out.push_back({now(), b->x, b->type().name});
            }
        }
        return out;
    }
};

TEST_F(Balloons, ThePromptAndTheCloseButtonComeAtOnce) {
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_tap_the_balloons", 1, 0}}));
    const rt::Instance& close = sim->only("obj_Numbers_close");
    EXPECT_EQ(close.x, kit::close_x);
    EXPECT_EQ(close.y, kit::close_y);
}

TEST_F(Balloons, TheFirstBalloonComesAtFrameThirtyAndRisesSevenAFrame) {
    step_to(29);
    EXPECT_TRUE(balloons().empty());
    step_to(30);
    ASSERT_EQ(balloons().size(), 1u);
    const rt::Instance& b = *balloons().front();
    EXPECT_NE(std::find(balloon_lanes.begin(), balloon_lanes.end(), b.x), balloon_lanes.end());
    EXPECT_EQ(b.ystart, 1300);
    EXPECT_EQ(b.y, 1293);  // it moves in the frame it is created
    EXPECT_EQ(b.depth, 0);
    step_to(31);
    EXPECT_EQ(b.y, 1286);
    EXPECT_EQ(b.x, b.xstart);
}

TEST_F(Balloons, OneBalloonEveryThirtyToSeventyFramesInAnyLaneWithAnyNumber) {
    const std::vector<Spawn> spawns = spawns_until(60'000);
    ASSERT_GT(spawns.size(), 100u);
    EXPECT_EQ(spawns.front().frame, 30);
    std::set<std::int64_t> gaps;
    std::set<double> lanes;
    std::set<std::string> types;
    bool same_lane_twice = false;
    bool same_type_twice = false;
    for (std::size_t i = 1; i < spawns.size(); ++i) {
        gaps.insert(spawns[i].frame - spawns[i - 1].frame);
        same_lane_twice |= spawns[i].x == spawns[i - 1].x;
        same_type_twice |= spawns[i].type == spawns[i - 1].type;
    }
    for (const Spawn& s : spawns) {
        lanes.insert(s.x);
        types.insert(s.type);
    }
    EXPECT_EQ(*gaps.begin(), 30);
    EXPECT_EQ(*gaps.rbegin(), 70);
    EXPECT_EQ(gaps.size(), 41u);  // every gap from 30 to 70 came
    EXPECT_EQ(lanes, (std::set<double>(balloon_lanes.begin(), balloon_lanes.end())));
    EXPECT_EQ(types.size(), 100u);
    EXPECT_TRUE(same_lane_twice);
    EXPECT_TRUE(same_type_twice);
}

TEST_F(Balloons, TheHundredBalloonsStandAtPlaces906To1005) {
    const auto& objects = rt::GameProbe::catalogue(sim->game()).objects;
    for (const tapgames::BalloonMember& m : tapgames::balloon_members()) {
        EXPECT_EQ(objects[static_cast<std::size_t>(905 + m.number)].name, m.name);
    }
    EXPECT_EQ(objects[906].name, "obj_balloon_numbers_01");
    EXPECT_EQ(objects[1005].name, "obj_balloon_numbers_100");
}

// The strip of the real room takes every lane's balloon once it has risen out of sight,
// without a sound, and nothing else changes.
TEST_F(Balloons, TheExitStripTakesEveryLanesBalloonOutOfSightSilently) {
    std::vector<int> ids;
    for (const int lane : balloon_lanes) {
        ids.push_back(sim->game().create("obj_balloon_numbers_42", lane, 1300, 0)->id());
    }
    // From 1300 at 7 a frame, the balloon's box (180 above its middle, 240 below) reaches
    // the strip's bottom edge, 420 above the room, at y -240: frame 220, its string's end
    // just gone from the top edge.
    step_to(219);
    for (const int id : ids) {
        const rt::Instance* b = sim->game().find(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->y, 1300 - 7 * 219);
    }
    step_to(220);
    for (const int id : ids) EXPECT_EQ(sim->game().find(id), nullptr);
    for (const Voice& v : voices()) EXPECT_EQ(v.sound, "snd_tap_the_balloons");
    EXPECT_GT(sim->only("obj_balloon_controll").countdown(0), 0);
}

TEST_F(Balloons, TheStripSpansTheWholeRoomFarAboveTheStartLine) {
    const rt::Instance& strip = sim->only("obj_balloon_destroy");
    const auto box = rt::hit_box(strip);
    ASSERT_TRUE(box.has_value());
    EXPECT_LE(box->left, 0);
    EXPECT_GE(box->right, sim->game().room_width());
    EXPECT_LT(box->bottom, 0);  // above the room: a balloon leaves the picture first
}

class TwoBalloons : public tap_games_test::TapGameRoom {
protected:
    void SetUp() override {
        open({kit::at("obj_balloon_numbers_07", 960, 600),
              kit::at("obj_balloon_numbers_42", 960, 650)});
    }
};

TEST_F(TwoBalloons, AReleaseOverBothPopsBothEachWithItsNumberThenThePop) {
    tap(1, 960, 620);
    EXPECT_TRUE(balloons().empty());
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_numbers_07", 1, 2},
                                            {"snd_balloon_blast", 1, 2},
                                            {"snd_numbers_42", 1, 2},
                                            {"snd_balloon_blast", 1, 2}}));
    EXPECT_EQ(stops_since(0), 0);
}

TEST_F(TwoBalloons, OnlyWhereThePointerIsReleasedCounts) {
    press_at(1, 960, 620);  // a press alone pops nothing
    move_at(3, 300, 620);
    release_at(4);
    EXPECT_EQ(balloons().size(), 2u);
    press_at(6, 300, 300);  // pressed beside them, released over them
    move_at(7, 960, 560);
    release_at(8);
    EXPECT_TRUE(balloons().empty());
    EXPECT_EQ(sounds_named("snd_balloon_blast").size(), 2u);
}

TEST_F(TwoBalloons, QuickPopsCutNoSoundOff) {
    sim->game().create("obj_balloon_numbers_42", 300, 600, 0);
    tap(1, 960, 620);
    tap(3, 300, 600);
    EXPECT_EQ(sounds_named("snd_numbers_42").size(), 2u);
    EXPECT_EQ(sounds_named("snd_balloon_blast").size(), 3u);
    EXPECT_EQ(stops_since(0), 0);
    EXPECT_TRUE(sounding("snd_numbers_07"));
}

TEST_F(Balloons, TheCloseButtonEndsTheSpawningAndReEntryStartsAfresh) {
    tap(40, kit::close_x, kit::close_y);
    step_to(44);
    EXPECT_EQ(sim->room(), "rm_balloon_numbers");
    step_to(45);  // 4 frames after the release
    EXPECT_EQ(sim->room(), "rm_sub1");
    EXPECT_TRUE(balloons().empty());
    sim->step(100);
    EXPECT_TRUE(balloons().empty());

    enter("rm_balloon_numbers");
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_tap_the_balloons", 1, 0}}));
    step_to(29);
    EXPECT_TRUE(balloons().empty());
    step_to(30);
    EXPECT_EQ(balloons().size(), 1u);
}

}  // namespace
