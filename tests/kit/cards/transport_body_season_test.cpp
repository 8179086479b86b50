// The pictures and labels of transport, body parts and seasons: pictures that speak by
// themselves, labels that speak when tapped, and what each of them silences.
#include "tests/harness/room_test.h"

namespace {

using CardBench = harness::RoomTest;
using harness::Voice;
using V = std::vector<Voice>;
using Frames = std::vector<std::int64_t>;

// Follows transport, body part and season cards through presses, releases and room changes, both
// in rooms put together by the test and in the app's own rooms. Pictures speak by themselves and
// labels wait for a release; the two often share one sound, so the priority in the log tells which
// of them spoke. A vehicle silences everything on the press, a name label on the release and at
// the end of the room. Expected frames are the release plus the card's delay.
class TransportBodySeason : public CardBench {};

// In the transport rooms the picture stands above its name label.
constexpr double picture_x = 960;
// Tests that call enter() place nothing themselves, so this and label_y must agree with where the
// rooms put their picture and label.
constexpr double picture_y = 440;
constexpr double label_y = 900;

// The press at 20 silences both sounds straight away. The release at 22 lands off the train, so no
// replay follows, and the letter doesn't speak again either.
TEST_F(TransportBodySeason, APressOnAVehicleSilencesEverySoundAlsoWhenLiftedElsewhere) {
    open({{.type = "obj_trans_train", .x = 500, .y = 540},
          {.type = "obj_alph_a", .x = 1420, .y = 540}});
    step_to(19);
    ASSERT_TRUE(sounding("snd_train"));
    ASSERT_TRUE(sounding("snd_alpha_a"));
    press_at(20, 500, 540);
    EXPECT_FALSE(sounding("snd_train"));
    EXPECT_FALSE(sounding("snd_alpha_a"));
    EXPECT_EQ(stop_alls(), Frames{20});
    move_at(21, 960, 1050);
    release_at(22);
    step_to(100);
    EXPECT_EQ(voices(), (V{{"snd_alpha_a", 1, 8}, {"snd_train", 0, 15}}));
}

// Without a press on it the vehicle stops nothing. Its release still starts a countdown, 22 + 15 =
// 37, while the sound begun at 15 goes on.
TEST_F(TransportBodySeason, AReleaseOnAVehicleAfterAPressElsewhereStopsNothing) {
    open({{.type = "obj_trans_truck", .x = 500, .y = 540}});
    press_at(20, 1500, 900);
    move_at(21, 500, 540);
    release_at(22);
    EXPECT_TRUE(stop_alls().empty());
    EXPECT_TRUE(sounding("snd_truck"));
    step_to(37);
    EXPECT_EQ(voices(), (V{{"snd_truck", 0, 15}, {"snd_truck", 0, 37}}));
}

TEST_F(TransportBodySeason, QuickReleasesOnAVehicleGiveOneSoundAfterTheLast) {
    enter("rm_transport_01");
    // The releases are 10 frames apart, less than the vehicle's delay of 15, so each restarts the
    // countdown and only 50 + 15 = 65 is heard.
    for (int f : {30, 40, 50}) tap_at(f - 1, f, picture_x, picture_y);
    step_to(120);
    EXPECT_EQ(voices(), (V{{"snd_aeroplane", 0, 15}, {"snd_aeroplane", 0, 65}}));
}

TEST_F(TransportBodySeason, AVehicleAlonePlaysOnIntoTheNextRoom) {
    open({{.type = "obj_trans_helicopter", .x = 960, .y = 540}});
    step_to(16);
    sim->goto_room("rm_main");
    EXPECT_TRUE(sounding("snd_helicopter"));
}

// The same kind of picture as in the test before, but with its label in the room: it is the
// label's room end that stops all sounds.
TEST_F(TransportBodySeason, ANameLabelInTheRoomStopsTheVehicleAtTheRoomEnd) {
    enter("rm_transport_01");
    step_to(16);
    ASSERT_TRUE(sounding("snd_aeroplane"));
    sim->goto_room("rm_main");
    EXPECT_FALSE(sounding("snd_aeroplane"));
}

// Both cards say snd_aeroplane. Priority 0 marks the picture's voice at 15, priority 1 the label's
// at 22 + 10 = 32.
TEST_F(TransportBodySeason, ANameLabelReleaseCutsThePicturesWordAndSaysItsOwnTenFramesLater) {
    enter("rm_transport_01");
    step_to(20);
    ASSERT_TRUE(sounding("snd_aeroplane"));
    tap_at(21, 22, picture_x, label_y);
    EXPECT_FALSE(sounding("snd_aeroplane"));
    EXPECT_EQ(stop_alls(), Frames{22});
    step_to(60);
    EXPECT_EQ(voices(), (V{{"snd_aeroplane", 0, 15}, {"snd_aeroplane", 1, 32}}));
}

// A stop ends what is playing, not what is still due. The press at 35 leaves the label's countdown
// alone, so its word comes at 40, and the picture's release at 36 adds its own at 36 + 15 = 51.
TEST_F(TransportBodySeason, StoppingAllSoundsLeavesALabelsCountdownRunning) {
    enter("rm_transport_01");
    tap_at(29, 30, picture_x, label_y);    // the label's word is due at 40
    tap_at(35, 36, picture_x, picture_y);  // the picture's press silences everything
    EXPECT_EQ(stop_alls(), (Frames{30, 35}));
    step_to(80);
    EXPECT_EQ(voices(),
              (V{{"snd_aeroplane", 0, 15}, {"snd_aeroplane", 1, 40}, {"snd_aeroplane", 0, 51}}));
}

// A release within the first voice's delay replaces it with one voice after the release.
struct EarlyRelease {
    const char* room;
    const char* sound;
    int priority;
    int replay;
};

class EarlyReleases : public CardBench, public testing::WithParamInterface<EarlyRelease> {};

// The release at 5 comes before the first voices due at 10, 10 and 15, and none of those is heard.
// What follows is one voice at 15 for the body part and the season, and at 20 for the vehicle.
TEST_P(EarlyReleases, ReplaceTheFirstVoiceWithOneAfterTheRelease) {
    const EarlyRelease c = GetParam();
    enter(c.room);
    tap_at(4, 5, picture_x, picture_y);
    step_to(80);
    EXPECT_EQ(voices(), (V{{c.sound, c.priority, 5 + c.replay}}));
}

// The tap uses one position for all three rooms, so a room added here needs its picture at that
// same spot.
INSTANTIATE_TEST_SUITE_P(PictureRooms, EarlyReleases,
                         testing::Values(EarlyRelease{"rm_body_parts_01", "snd_head", 1, 10},
                                         EarlyRelease{"rm_seasons_01", "snd_spring_season", 1, 10},
                                         EarlyRelease{"rm_transport_01", "snd_aeroplane", 0, 15}),
                         [](const auto& info) { return std::string(info.param.room); });

// The three cards start together at 10 without cutting each other. The label is silent through 100
// frames and speaks at 102 + 10 = 112, after its release.
TEST_F(TransportBodySeason, BodyPartCardsSpeakTogetherAndTheirLabelsOnlyWhenReleasedOn) {
    open({{.type = "obj_body_parts_ear", .x = 300, .y = 400},
          {.type = "obj_body_parts_eye", .x = 960, .y = 400},
          {.type = "obj_body_parts_nose", .x = 1620, .y = 400},
          {.type = "obj_bp_saperate_mouth", .x = 960, .y = 950}});
    step_to(100);
    EXPECT_EQ(voices(), (V{{"snd_ear", 1, 10}, {"snd_eye", 1, 10}, {"snd_nose", 1, 10}}));
    tap_at(101, 102, 960, 950);
    step_to(120);
    EXPECT_EQ(voices().back(), (Voice{"snd_mouth", 1, 112}));
}

TEST_F(TransportBodySeason, PicturesKeepTheirSizeUnderAPress) {
    open({{.type = "obj_summer", .x = 500, .y = 540},
          {.type = "obj_trans_boat", .x = 1420, .y = 540}});
    for (const char* type : {"obj_summer", "obj_trans_boat"}) {
        rt::Instance& p = sim->only(type);
        sim->press(p.x, p.y);
        sim->step();
        EXPECT_DOUBLE_EQ(p.xscale, 1.0) << type;
        EXPECT_DOUBLE_EQ(p.yscale, 1.0) << type;
        sim->release();
        sim->step();
    }
}

class GrowingItems : public CardBench, public testing::WithParamInterface<const char*> {};

TEST_P(GrowingItems, PlacedAtUnequalScalesGrowByThreeTenthsAndComeBack) {
    open({{.type = GetParam(), .x = 960, .y = 540, .xscale = 0.8, .yscale = 0.6}});
    rt::Instance& item = sim->only(GetParam());
    press_at(20, 960, 540);
    EXPECT_DOUBLE_EQ(item.xscale, 1.1);
    EXPECT_DOUBLE_EQ(item.yscale, 0.9);
    move_at(21, 100, 100);
    EXPECT_DOUBLE_EQ(item.xscale, 0.8);
    EXPECT_DOUBLE_EQ(item.yscale, 0.6);
    move_at(22, 960, 540);
    release_at(23);
    EXPECT_DOUBLE_EQ(item.xscale, 0.8);
    EXPECT_DOUBLE_EQ(item.yscale, 0.6);
}

// Labels and body part cards grow under a press, unlike the pictures of seasons and vehicles in
// the test above.
INSTANTIATE_TEST_SUITE_P(LabelsAndBodyParts, GrowingItems,
                         testing::Values("obj_trans_bus_name", "obj_bp_saperate_knee",
                                         "obj_body_parts_knee", "obj_winter_season_name"));

}  // namespace
