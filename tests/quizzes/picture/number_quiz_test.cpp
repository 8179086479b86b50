// The number quiz frame by frame: the half-turn spin of the right card, the quarter-turn
// tilt of the wrong cards, the last room's wrap card and its own close button.
#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;

// Starts each test in the first number room. On these cards the wait of 60 frames runs from the
// press, not from the release as on the fruit cards.
class NumberQuiz : public QuizRoom {
protected:
    void SetUp() override { enter("rm_Quiz_01"); }
};

// The angle after each frame of a spin from rest, the frame of the press counted as 1.
TEST_F(NumberQuiz, OnePressSpinsTheCardTo179AndLeadsOn60FramesLater) {
    step_to(10);
    rt::Instance& card = right_card();
    // The turn starts and ends slowly and is fastest in the middle, nearly 20 degrees a frame
    // around frames 16 and 17.
    const std::vector<std::pair<int, double>> angles{
        {1, 0.35},    {5, 3.47},    {10, 18.84},  {15, 78.56},  {16, 98.23},
        {17, 117.97}, {20, 159.17}, {25, 176.64}, {30, 178.72}, {40, 179.00}};
    press_at(20, card.x, card.y);
    for (const auto& [k, angle] : angles) {
        // Spin frame k is room frame 19 + k: k = 1 is the press at 20, and k = 40 is frame 59.
        step_to(19 + k);
        EXPECT_NEAR(card.angle, angle, 0.005) << "frame " << k;
    }
    for (int k = 38; k <= 59; ++k) {
        step_to(19 + k);
        EXPECT_NEAR(card.angle, 179, 0.01) << "frame " << k;
        // The angle closes in on 179 from below without reaching it in these frames, which the
        // tolerance alone would not show.
        EXPECT_LT(card.angle, 179);
    }
    step_to(79);
    EXPECT_EQ(sim->room(), "rm_Quiz_01");
    step_to(80);
    EXPECT_EQ(sim->room(), "rm_Quiz_02");
}

TEST_F(NumberQuiz, EachPressCheersAndAimsHalfATurnOnFromWhereTheCardStands) {
    step_to(10);
    rt::Instance& card = right_card();
    press_at(20, card.x, card.y);
    release_at(21);
    // Frame 16 of the first spin: the card stands at 78.56 and all but halts.
    press_at(35, card.x, card.y);
    // Had the first spin gone on, this frame would have brought the card to 98.23. Instead it
    // starts slowly again, and its new aim is 78.56 + 179 = 257.56.
    EXPECT_NEAR(card.angle, 78.56 + 0.35, 0.01);
    release_at(36);
    step_to(85);
    EXPECT_NEAR(card.angle, 257.56, 0.01);
    // At rest at 257.56, a third press turns it on to 436.56.
    press_at(90, card.x, card.y);
    step_to(149);
    EXPECT_NEAR(card.angle, 436.56, 0.02);
    EXPECT_EQ(sim->room(), "rm_Quiz_01");  // the presses came less than 60 frames apart
    const std::vector<std::string> praise = sounds_at(sim->game(), {3, 5, 4, 6, 7});
    std::vector<std::int64_t> cheers;
    // The list of voices also holds the spoken number, so the cheers are sifted out by name.
    for (const Voice& v : voices()) {
        if (std::find(praise.begin(), praise.end(), v.sound) != praise.end()) {
            EXPECT_EQ(v.priority, 1) << v;
            cheers.push_back(v.frame);
        }
    }
    EXPECT_EQ(cheers, (std::vector<std::int64_t>{20, 35, 90}));
    // Each press restarts the wait. The first would have ended at 20 + 60 = 80 and the second at
    // 35 + 60 = 95, but only the third runs out, at 90 + 60 = 150.
    step_to(150);
    EXPECT_EQ(sim->room(), "rm_Quiz_02");
}

TEST_F(NumberQuiz, APressBeforeTheNumberIsSaidLeavesTheNumberToComeAtItsTime) {
    step_to(10);
    const std::string voice = asked().voice;
    rt::Instance& card = right_card();
    press_at(12, card.x, card.y);
    release_at(13);
    // Frame 60 lies after the number's own time, 35, and before the room change at 12 + 60 = 72.
    step_to(60);
    const auto said = sounds_named(voice);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], heard(voice, 1, 35));
    // Unlike the right fruit card, this one stops no sound when it is pressed.
    EXPECT_TRUE(sim->events("stopall").empty());
}

// The quarter-turn tilt of a wrong card, step by step: what the pointer does, where, and
// the angle the card then has.
struct TiltStep {
    enum Kind { press_on, press_off, move_on, move_off, release } kind;
    double angle;
    bool says_no;
};

struct TiltCase {
    // Becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<TiltStep> steps;
};

class Tilt : public NumberQuiz, public testing::WithParamInterface<TiltCase> {};

TEST_P(Tilt, FollowsThePointer) {
    step_to(10);
    const Slot slot = a_wrong_slot();
    rt::Instance& card = card_at(slot);
    // Below every card.
    const double off_x = 960;
    const double off_y = 1000;
    std::int64_t f = 20;
    for (const TiltStep& s : GetParam().steps) {
        switch (s.kind) {
            case TiltStep::press_on:
                press_at(f, card.xstart, card.ystart);
                break;
            case TiltStep::press_off:
                press_at(f, off_x, off_y);
                break;
            case TiltStep::move_on:
                move_at(f, card.xstart, card.ystart);
                break;
            case TiltStep::move_off:
                move_at(f, off_x, off_y);
                break;
            case TiltStep::release:
                release_at(f);
                break;
        }
        // Compared exactly, since the tilt jumps between -90, 0 and 90 in the very frame of the
        // pointer's step, with no gradual spin.
        EXPECT_EQ(card.angle, s.angle) << "step at frame " << f;
        const auto no = sounds_named("snd_no");
        // Earlier steps leave their sounds in the list, so only a last one from this very frame
        // counts as said now.
        const bool said = !no.empty() && no.back().frame == start + f;
        EXPECT_EQ(said, s.says_no) << "step at frame " << f;
        if (said) {
            EXPECT_EQ(no.back().priority, 0);
        }
        f += 5;
    }
    // Longer than the 60 frames after which a right card would have led on.
    step_to(f + 100);
    EXPECT_EQ(sim->room(), "rm_Quiz_01");  // a wrong card changes no room
}

using K = TiltStep::Kind;
// A press on the card adds 90 and says no; a release over it takes 90 away, even when the press
// was elsewhere; sliding off after a press, or pressing elsewhere, brings it to 0. So a card left
// at -90 by a stray release goes to 0 on the next press and back to -90 on its release, and stays
// crooked until a press elsewhere straightens it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tilt,
    testing::Values(TiltCase{"tap", {{K::press_on, 90, true}, {K::release, 0, false}}},
                    TiltCase{"slide_off", {{K::press_on, 90, true}, {K::move_off, 0, false}}},
                    TiltCase{"release_without_press",
                             {{K::press_off, 0, false},
                              {K::move_on, 0, false},
                              {K::release, -90, false},
                              {K::press_off, 0, false}}},
                    TiltCase{"tap_from_minus_90",
                             {{K::press_off, 0, false},
                              {K::move_on, 0, false},
                              {K::release, -90, false},
                              {K::press_on, 0, true},
                              {K::release, -90, false}}},
                    TiltCase{"back_and_forth",
                             {{K::press_on, 90, true},
                              {K::move_off, 0, false},
                              {K::move_on, 0, false},
                              {K::release, -90, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

class LastNumberRoom : public QuizRoom {
protected:
    void SetUp() override { enter("rm_Quiz_100"); }
};

TEST_F(LastNumberRoom, TheWrapCardLeadsBackToTheFirstRoom) {
    step_to(5);
    rt::Instance& card = right_card();
    press_at(10, card.x, card.y);
    release_at(11);
    // The wrap card waits as long as the other right cards: 10 + 60 = 70.
    step_to(69);
    EXPECT_EQ(sim->room(), "rm_Quiz_100");
    step_to(70);
    EXPECT_EQ(sim->room(), "rm_Quiz_01");
}

TEST_F(LastNumberRoom, ItsCloseButtonLeadsToTheNumbersMenuFourFramesAfterTheRelease) {
    // The button acts on the release, at 21 + 4 = 25, so at 24 the quiz room still stands.
    tap_at(20, 21, 1856, 64);
    step_to(24);
    EXPECT_EQ(sim->room(), "rm_Quiz_100");
    step_to(25);
    EXPECT_EQ(sim->room(), "rm_sub1");
}

}  // namespace
