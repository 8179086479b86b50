// The talking card: when it speaks, what a press and a release do, what it silences, and
// the bob, frame by frame.
#include <cmath>

#include "tests/harness/room_test.h"

namespace {

using CardBench = harness::RoomTest;
using harness::Voice;
using V = std::vector<Voice>;

// Plays single cards and small groups in a simulated room, one frame at a time, and compares the
// logs of voices and stops with frames worked out by hand. A test opens a room, then moves time on
// with presses, moves, releases and steps, so the frames it names must rise from call to call.
// First delays count from the opening of the room and replay delays from the release. Two
// parameterised suites run one rule over several card types: the countdown for each preset, and
// what the end of a room silences.
constexpr double left_x = 500;
// Far enough from left_x that a tap on one card doesn't reach the other.
constexpr double right_x = 1420;
constexpr double mid_y = 540;

// Fields not named here keep the defaults of Placement; a test that needs other scales or a depth
// writes its placement out in full.
rt::Placement card(const char* type, double x = 960, double y = mid_y) {
    return {.type = type, .x = x, .y = y};
}

class TalkingCard : public CardBench {};

// The first voice comes at 8. The press at 30 adds 0.3 to each scale and stops nothing; the
// release at 40 takes the growth back, stops the card's sound and brings the next voice at 40 + 4
// = 44.
TEST_F(TalkingCard, GrowingCardTimeline) {
    open({card("obj_alph_a")});
    rt::Instance& a = sim->only("obj_alph_a");
    press_at(30, 960, mid_y);
    EXPECT_DOUBLE_EQ(a.xscale, 1.3);
    EXPECT_DOUBLE_EQ(a.yscale, 1.3);
    release_at(40);
    EXPECT_DOUBLE_EQ(a.xscale, 1.0);
    EXPECT_DOUBLE_EQ(a.yscale, 1.0);
    EXPECT_EQ(stops("snd_alpha_a"), std::vector<std::int64_t>{40});
    step_to(100);
    EXPECT_EQ(voices(), (V{{"snd_alpha_a", 1, 8}, {"snd_alpha_a", 1, 44}}));
}

// A vehicle works the other way round from a letter: the press silences everything and the release
// only starts the countdown, 25 + 15 = 40. Its scale stays at 1 and its voices have priority 0.
TEST_F(TalkingCard, VehiclePictureTimeline) {
    open({card("obj_trans_car")});
    rt::Instance& car = sim->only("obj_trans_car");
    press_at(20, 960, mid_y);
    EXPECT_EQ(stop_alls(), std::vector<std::int64_t>{20});
    EXPECT_DOUBLE_EQ(car.xscale, 1.0);
    release_at(25);
    step_to(100);
    EXPECT_EQ(voices(), (V{{"snd_car", 0, 15}, {"snd_car", 0, 40}}));
    EXPECT_EQ(stop_alls(), std::vector<std::int64_t>{20});  // the release stops nothing
}

// Each preset by one of its card types: when it first speaks, at which priority, and how
// long after a release it speaks again.
struct PresetCase {
    const char* type;
    // Empty for a card that stays silent until it is tapped.
    std::optional<int> first_voice;
    int priority;
    // Counted from the frame of the release, not of the press.
    int replay;
};

// The numbers are written out and not read from the presets. The set test takes its delays from
// the preset itself and would follow a changed delay without failing; this table would not.
const PresetCase preset_cases[] = {
    {"obj_alph_a", 8, 1, 4},                      // growing card
    {"obj_phonics_b", std::nullopt, 1, 4},        // tap-only card
    {"obj_color_exm_red", 8, 1, 4},               // still card
    {"obj_seq_crab", 8, 1, 4},                    // bobbing card
    {"obj_trans_car_name", std::nullopt, 1, 10},  // name label
    {"obj_body_parts_eye", 10, 1, 10},            // body part card
    {"obj_spring", 10, 1, 10},                    // season picture
    {"obj_trans_car", 15, 0, 15},                 // vehicle picture
};

class Presets : public CardBench, public testing::WithParamInterface<PresetCase> {
protected:
    // Finds the sound through the registered type, so the table above needs none. The type must
    // exist and have at least one sound, since front() on an empty list is undefined.
    std::string sound() const {
        const rt::ObjectType& t =
            sim->game().object_type(rt::GameProbe::type_id(sim->game(), GetParam().type));
        return t.sounds.front();
    }
};

// The room opens at frame 0, so the voice's frame equals the delay. Running on to 300 shows that
// the voice doesn't repeat and that a tap-only card never starts by itself.
TEST_P(Presets, FirstVoiceComesOnceAtItsDelayOrNeverUntilTapped) {
    const PresetCase c = GetParam();
    open({card(c.type)});
    step_to(300);
    if (c.first_voice) {
        EXPECT_EQ(voices(), (V{{sound(), c.priority, *c.first_voice}}));
    } else {
        EXPECT_TRUE(voices().empty());
    }
}

// The release at 3 comes before the earliest first voice, which is due at 8. One countdown
// replaces the other, so a single voice follows: at 7 for a growing card, 13 for a name label and
// 18 for a vehicle picture.
TEST_P(Presets, AReleaseBeforeTheFirstVoiceRestartsTheCountdownWithTheReplayDelay) {
    const PresetCase c = GetParam();
    open({card(c.type)});
    tap_at(2, 3, 960, mid_y);
    step_to(100);
    EXPECT_EQ(voices(), (V{{sound(), c.priority, 3 + c.replay}}));
}

TEST_P(Presets, QuickReleasesGiveOneVoiceAReplayDelayAfterTheLast) {
    const PresetCase c = GetParam();
    open({card(c.type)});
    step_to(59);
    const std::size_t earlier = voices().size();
    // Taps are pressed at 60, 63 and 66 and released at 61, 64 and 67. The gap of 3 is shorter
    // than the shortest replay delay, 4, so each release restarts the countdown before it runs out
    // and only the last one counts, from 67.
    for (int f = 60; f < 60 + 3 * 3; f += 3) tap_at(f, f + 1, 960, mid_y);
    step_to(120);
    const V all = voices();
    // Drops the voices from before the taps: one for most presets, none for those that wait for a
    // tap. Both iterators must come from the same vector, hence the local copy.
    const V after(all.begin() + static_cast<std::ptrdiff_t>(earlier), all.end());
    EXPECT_EQ(after, (V{{sound(), c.priority, 67 + c.replay}}));
}

// The type names hold just letters, digits and underscores, so they can serve as test names
// unchanged.
INSTANTIATE_TEST_SUITE_P(EachPreset, Presets, testing::ValuesIn(preset_cases),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(TalkingCard, AReleaseWhileTheWordPlaysCutsItAndSaysItAgainFromTheStart) {
    open({card("obj_color_exm_blue")});
    step_to(10);
    EXPECT_TRUE(sounding("snd_blue"));
    tap_at(11, 12, 960, mid_y);
    EXPECT_FALSE(sounding("snd_blue"));
    EXPECT_EQ(stops("snd_blue"), std::vector<std::int64_t>{12});
    step_to(16);
    EXPECT_TRUE(sounding("snd_blue"));
    EXPECT_EQ(voices(), (V{{"snd_blue", 1, 8}, {"snd_blue", 1, 16}}));
}

// Within a frame the due voice starts before the release is handled. That is why the log still
// holds an entry at 8; in the other order the release would replace the countdown and only 8 + 4 =
// 12 would remain.
TEST_F(TalkingCard, AReleaseInTheFrameOfTheVoiceSilencesItAndTheCardSpeaksOnceAfter) {
    open({card("obj_alph_c")});
    tap_at(7, 8, 960, mid_y);
    EXPECT_FALSE(sounding("snd_alpha_c"));  // started and stopped in one frame: never heard
    step_to(12);
    EXPECT_TRUE(sounding("snd_alpha_c"));
    EXPECT_EQ(voices(), (V{{"snd_alpha_c", 1, 8}, {"snd_alpha_c", 1, 12}}));
}

TEST_F(TalkingCard, AVehicleReleasedInTheFrameOfItsVoiceLetsItPlayAndSpeaksAgain) {
    open({card("obj_trans_bus")});
    // The press comes elsewhere, so that it stops nothing; the release lands on the bus.
    press_at(14, 100, 1000);
    // Stops short of frame 15, so that the move and the release below are both handled in the
    // frame in which the first voice is due.
    before(15);
    sim->move(960, mid_y);
    sim->release();
    sim->step();
    EXPECT_TRUE(sounding("snd_bus"));
    step_to(30);
    EXPECT_EQ(voices(), (V{{"snd_bus", 0, 15}, {"snd_bus", 0, 30}}));
    int copies = 0;
    // sounding() only tells whether the sound plays at all, so the mixer's voices are counted one
    // by one. An idle voice gives null. Two copies prove that the second start didn't replace the
    // first.
    for (int v = 0; v < rt::Mixer::voice_count; ++v) {
        const rt::Sound* s = rt::GameProbe::mixer(sim->game()).voice_sound(v, sim->frame());
        copies += s != nullptr && s->name == "snd_bus";
    }
    EXPECT_EQ(copies, 2);
}

// The picture says snd_red at 8. The name label, released at 12, cuts that copy too because the
// sound is the same, and says it again at 12 + 4 = 16. The letter plays on, so this stop reaches
// one sound only.
TEST_F(TalkingCard, StoppingItsOwnSoundStopsEveryCopyAndNothingElse) {
    // The colour picture and the colour name say one sound; the letter says another.
    open({card("obj_learn_red", left_x), card("obj_learn_red_name", right_x, 900),
          card("obj_alph_b", right_x, 300)});
    step_to(10);
    ASSERT_TRUE(sounding("snd_red"));
    ASSERT_TRUE(sounding("snd_alpha_b"));
    tap_at(11, 12, right_x, 900);
    EXPECT_FALSE(sounding("snd_red"));
    EXPECT_TRUE(sounding("snd_alpha_b"));
    step_to(40);
    EXPECT_EQ(voices(), (V{{"snd_red", 1, 8}, {"snd_alpha_b", 1, 8}, {"snd_red", 1, 16}}));
}

// The label's release at 22 stops the ship's sound as well, and its own word follows at 22 + 10 =
// 32. The ship doesn't start again, since its countdown had already run out at 15.
TEST_F(TalkingCard, ANameLabelReleaseStopsEverySound) {
    open({card("obj_trans_ship", 960, 400), card("obj_trans_train_name", 960, 900)});
    step_to(20);
    ASSERT_TRUE(sounding("snd_ship"));
    tap_at(21, 22, 960, 900);
    EXPECT_FALSE(sounding("snd_ship"));
    EXPECT_EQ(stop_alls(), std::vector<std::int64_t>{22});
    step_to(40);
    EXPECT_EQ(voices(), (V{{"snd_ship", 0, 15}, {"snd_train", 1, 32}}));
}

// What the end of its room silences, by stop scope.
struct RoomEndCase {
    const char* type;
    const char* sound;
    // The frame of the card's first voice; the test goes one frame further, so that the sound is
    // playing when the room ends.
    int speaks_at;
    // True when the sound must outlast the change of room.
    bool plays_on;
};

class RoomEnd : public CardBench, public testing::WithParamInterface<RoomEndCase> {};

TEST_P(RoomEnd, SilencesWhatTheStopScopeNames) {
    const RoomEndCase c = GetParam();
    // A letter beside the card, speaking at 8 too, shows whether all sounds stop.
    open({card(c.type, left_x), card("obj_alph_z", right_x)});
    step_to(c.speaks_at + 1);
    ASSERT_TRUE(sounding(c.sound));
    sim->goto_room("rm_sub2");
    EXPECT_EQ(sounding(c.sound), c.plays_on);
}

// One card for each scope: the farm animal stops its own sound, the body part card stops all
// sounds and the vehicle picture stops none.
INSTANTIATE_TEST_SUITE_P(EachScope, RoomEnd,
                         testing::Values(RoomEndCase{"obj_farm_pig", "snd_pig", 8, false},
                                         RoomEndCase{"obj_body_parts_nose", "snd_nose", 10, false},
                                         RoomEndCase{"obj_trans_boat", "snd_boat", 15, true}),
                         [](const auto& info) { return std::string(info.param.type); });

// At 16 both play, the pig since 8 and the boat since 15. The boat's sound survives because
// neither card stops it at the room's end.
TEST_F(TalkingCard, TheRoomEndOfAnOwnStopCardCutsOnlyItsWord) {
    open({card("obj_farm_pig", left_x), card("obj_trans_boat", right_x)});
    step_to(16);
    sim->goto_room("rm_sub2");
    EXPECT_FALSE(sounding("snd_pig"));
    EXPECT_TRUE(sounding("snd_boat"));
}

// The season picture ends the boat's sound too, though a vehicle by itself would let it run on
// into the next room.
TEST_F(TalkingCard, TheRoomEndOfAnAllStopCardCutsEverySound) {
    open({card("obj_winter", left_x), card("obj_trans_boat", right_x)});
    step_to(16);
    sim->goto_room("rm_sub2");
    EXPECT_FALSE(sounding("snd_winter_season"));
    EXPECT_FALSE(sounding("snd_boat"));
}

// The room ends before frame 8, and the 30 frames after it would show a countdown that had
// outlived its card.
TEST_F(TalkingCard, AVoiceDueWhenTheRoomEndsNeverComes) {
    open({card("obj_alph_d")});
    sim->goto_room("rm_sub2");
    sim->step(30);
    EXPECT_TRUE(voices().empty());
}

TEST_F(TalkingCard, GrowingAddsToThePlacedScalesOncePerPress) {
    open({{.type = "obj_alph_e", .x = 960, .y = mid_y, .xscale = 0.5, .yscale = 0.5}});
    rt::Instance& e = sim->only("obj_alph_e");
    press_at(20, 960, mid_y);
    EXPECT_DOUBLE_EQ(e.xscale, 0.8);
    // The finger stays down for ten more frames: growth belongs to the start of the press, so 0.5
    // + 0.3 stays 0.8 and doesn't build up.
    sim->step(10);
    EXPECT_DOUBLE_EQ(e.xscale, 0.8);
    EXPECT_DOUBLE_EQ(e.yscale, 0.8);
    release_at(40);
    EXPECT_DOUBLE_EQ(e.xscale, 0.5);
    EXPECT_DOUBLE_EQ(e.yscale, 0.5);
}

// The finger goes down at 5 and stays down, and the voice still comes at 8. It is the release that
// sets a new countdown.
TEST_F(TalkingCard, APressNeverTouchesADueVoice) {
    open({card("obj_alph_f")});
    press_at(5, 960, mid_y);
    step_to(9);
    EXPECT_EQ(voices(), (V{{"snd_alpha_f", 1, 8}}));
}

TEST_F(TalkingCard, CardsThatDoNotGrowKeepTheirSizeWhateverThePointerDoes) {
    open({card("obj_shapes_learn_star", 300), card("obj_color_exm_green", 960),
          card("obj_spring", 1620)});
    for (const char* type : {"obj_shapes_learn_star", "obj_color_exm_green", "obj_spring"}) {
        rt::Instance& c = sim->only(type);
        const double x = c.x;
        sim->press(x, mid_y);
        sim->step();
        EXPECT_DOUBLE_EQ(c.xscale, 1.0) << type;
        // The finger slides off the card, comes back and lifts on it, so that entering and leaving
        // while pressed are covered as well as a plain tap.
        sim->move(x, 1060);
        sim->step();
        sim->move(x, mid_y);
        sim->step();
        sim->release();
        sim->step();
        EXPECT_DOUBLE_EQ(c.xscale, 1.0) << type;
        EXPECT_DOUBLE_EQ(c.yscale, 1.0) << type;
    }
}

// Leaving the card undoes the growth at once, with the finger still down. The release at 22 lands
// elsewhere, so it starts no countdown and the voice at 8 stays the only one.
TEST_F(TalkingCard, AFingerSlidOffAGrowingCardShrinksItAndLiftedElsewhereBringsNoVoice) {
    open({card("obj_apple")});
    rt::Instance& apple = sim->only("obj_apple");
    press_at(20, 960, mid_y);
    EXPECT_DOUBLE_EQ(apple.xscale, 1.3);
    move_at(21, 1800, 1000);
    EXPECT_DOUBLE_EQ(apple.xscale, 1.0);
    EXPECT_DOUBLE_EQ(apple.yscale, 1.0);
    release_at(22);
    step_to(60);
    EXPECT_EQ(voices(), (V{{"snd_apple", 1, 8}}));
}

// A release counts by where it lands, not by where the press began: it stops the sound at 22 and
// brings the voice at 22 + 4 = 26.
TEST_F(TalkingCard, APressElsewhereAndAReleaseOverTheCardHasTheFullEffect) {
    open({card("obj_pear")});
    press_at(20, 1800, 1000);
    move_at(21, 960, mid_y);
    release_at(22);
    EXPECT_EQ(stops("snd_pear"), std::vector<std::int64_t>{22});
    step_to(60);
    EXPECT_EQ(voices(), (V{{"snd_pear", 1, 8}, {"snd_pear", 1, 26}}));
}

// The type sets its own depth: the 5 given in the placement and the 0 passed to create() both end
// up as -1.
TEST_F(TalkingCard, ShapeLearningCardsStandInFrontAtDepthMinusOne) {
    open({{.type = "obj_shapes_learn_oval", .x = 960, .y = mid_y, .depth = 5}});
    EXPECT_DOUBLE_EQ(sim->only("obj_shapes_learn_oval").depth, -1);
    rt::Instance* made = sim->game().create("obj_shapes_learn_cross", 300, 300, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->depth, -1);
}

// The bob runs on the app's clock: cards created at different times, at different heights,
// stand at the same offset in every frame, 15 units at most, and taps leave it alone.
TEST_F(TalkingCard, BobbingCardsMoveInOnePhaseWhenEverEachWasCreated) {
    open({card("obj_seq_whale", left_x, 400)});
    rt::Instance& whale = sim->only("obj_seq_whale");
    // The second card is made 37 frames later, so a bob counted from each card's own creation
    // would put the two out of step.
    sim->step(37);
    rt::Instance* octopus = sim->game().create("obj_seq_octopus", right_x, 700, 0);
    ASSERT_NE(octopus, nullptr);
    double highest = 0;
    for (int f = 0; f < 200; ++f) {
        // The clock in microseconds divided by 400000 is the angle in radians, so a full swing
        // takes about 2.5 seconds. It is read before the step, in the same frame as the positions
        // compared with it.
        const double expected = 15 * std::sin(static_cast<double>(sim->game().micros()) / 400000.0);
        EXPECT_NEAR(octopus->y - 700, expected, 1e-9) << "frame " << now();
        EXPECT_NEAR(whale.y - 400, expected, 1e-9) << "frame " << now();
        EXPECT_DOUBLE_EQ(octopus->x, right_x);
        highest = std::max(highest, std::abs(expected));
        if (f == 50) sim->tap(left_x, whale.y);
        sim->step();
    }
    // Makes sure the 200 frames passed through a peak; without this the loop could pass on small
    // offsets alone.
    EXPECT_NEAR(highest, 15, 0.01);
}

}  // namespace
