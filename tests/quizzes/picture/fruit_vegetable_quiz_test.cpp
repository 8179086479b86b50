// The fruit and vegetable quiz: the bob, what a press and a release on the right and the
// wrong cards do, and its last room's wrap card.
#include <cmath>

#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;

// Puts each test in the quiz's first room. The frames given to step_to, press_at and the like
// count from start, while sounds_since and the sounds it returns use absolute frames, so start is
// added there.
class FruitQuiz : public QuizRoom {
protected:
    void SetUp() override { enter("rm_FV_quiz_01"); }
    // The cheer is picked at random, so a test can only ask whether a sound is one of the seven
    // possible ones. Their names are read by place from the running game's sound list.
    bool is_praise(const std::string& sound) const {
        const auto praise = sounds_at(sim->game(), {9, 3, 5, 13, 11, 12, 7});
        return std::find(praise.begin(), praise.end(), sound) != praise.end();
    }
    bool is_try_again(const std::string& sound) const {
        const auto again = sounds_at(sim->game(), {17, 15, 14, 16, 1});
        return std::find(again.begin(), again.end(), sound) != again.end();
    }
};

TEST_F(FruitQuiz, TheThreeCardsBobTogetherBetween685And715) {
    double low = 1000;
    double high = 0;
    // A full swing takes 2π × 400000, about 2.51 million micros of the game's clock, so the loop
    // has to run long enough to pass both the top and the bottom.
    for (int k = 10; k < 200; ++k) {
        step_to(k);
        const double expected =
            700 + 15 * std::sin(static_cast<double>(sim->game().micros()) / 400000.0);
        for (const Slot s : quizzes::slots) {
            ASSERT_NE(card_in(s), nullptr);
            EXPECT_DOUBLE_EQ(card_in(s)->y, expected) << "frame " << k;
        }
        low = std::min(low, expected);
        high = std::max(high, expected);
    }
    // A frame seldom falls exactly on a peak, hence the 0.1: one within about 46000 micros of the
    // peak is close enough.
    EXPECT_NEAR(low, 685, 0.1);
    EXPECT_NEAR(high, 715, 0.1);
}

TEST_F(FruitQuiz, APressOnTheRightCardGrowsItAndSilencesAReleaseCheersAndLeadsOn) {
    step_to(10);
    rt::Instance& card = right_card();
    press_at(20, card.x, card.y);
    EXPECT_DOUBLE_EQ(card.xscale, 1.3);
    EXPECT_DOUBLE_EQ(card.yscale, 1.3);
    // The right card stops all sound on the press; a wrong card does so only on the release.
    EXPECT_EQ(stop_alls(), std::vector<std::int64_t>{20});
    release_at(25);
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    EXPECT_DOUBLE_EQ(card.yscale, 1.0);
    const auto played = sim->sounds_since(start + 25);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(is_praise(played[0].name)) << played[0].name;
    EXPECT_EQ(played[0].priority, 1);
    // The voice still comes at 40, though the press silenced the prompt.
    step_to(84);
    EXPECT_EQ(sounds_named(asked().voice), std::vector{heard(asked().voice, 1, 40)});
    EXPECT_EQ(sim->room(), "rm_FV_quiz_01");
    // The 60 frames run from the release, 25 + 60 = 85, not from the press at 20.
    step_to(85);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_02");
}

TEST_F(FruitQuiz, AReleaseOnTheRightCardCountsWithoutAPressAndAPressSlidOffCountsNot) {
    step_to(10);
    rt::Instance& card = right_card();
    const double below = 1040;
    // Pressed on it, slid off, released elsewhere: scales back, no cheer, no room change.
    press_at(20, card.x, card.y);
    move_at(22, card.x, below);
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    release_at(23);
    // Frame 150 is well past 23 + 60 = 83, when a release that counted would have changed the
    // room.
    step_to(150);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_01");
    for (const Voice& v : voices()) EXPECT_FALSE(is_praise(v.sound)) << v;
    // Pressed elsewhere, slid onto it, released there: a cheer, and the room changes.
    press_at(160, card.x, below);
    move_at(161, card.x, card.y);
    release_at(162);
    EXPECT_TRUE(is_praise(sim->sounds_since(start + 162).at(0).name));
    step_to(222);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_02");
}

TEST_F(FruitQuiz, AReleaseOnAWrongCardSilencesAndSaysTryAgainFourFramesLater) {
    step_to(10);
    rt::Instance& card = card_at(a_wrong_slot());
    press_at(50, card.x, card.y);
    EXPECT_DOUBLE_EQ(card.xscale, 1.3);
    EXPECT_TRUE(stop_alls().empty());
    release_at(51);
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    EXPECT_EQ(stop_alls(), std::vector<std::int64_t>{51});
    tap_at(52, 53, card.x, card.y);  // a second release within the 4 frames restarts them
    step_to(100);
    // The release at 51 alone would speak at 55; the one at 53 moves that to 53 + 4 = 57, so a
    // single sound is left. The question's voice came earlier, at 40, and is not in this list.
    const auto played = sim->sounds_since(start + 51);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(is_try_again(played[0].name)) << played[0].name;
    EXPECT_EQ(played[0].priority, 1);
    EXPECT_EQ(played[0].frame, start + 57);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_01");
}

TEST_F(FruitQuiz, AWrongAnswerDuringTheWaitSilencesThePraiseButTheRoomStillChanges) {
    step_to(10);
    rt::Instance& right = right_card();
    rt::Instance& wrong = card_at(a_wrong_slot());
    tap_at(50, 51, right.x, right.y);
    tap_at(70, 71, wrong.x, wrong.y);
    EXPECT_EQ(stop_alls(), (std::vector<std::int64_t>{50, 71}));
    step_to(75);
    EXPECT_TRUE(is_try_again(sim->sounds_since(start + 75).at(0).name));
    step_to(110);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_01");
    // The wrong answer does not restart the wait: it still ends at 51 + 60 = 111, not at 71 + 60 =
    // 131.
    step_to(111);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_02");
}

class LastFruitRoom : public QuizRoom {
protected:
    void SetUp() override { enter("rm_FV_quiz_33"); }
};

TEST_F(LastFruitRoom, ItsRightCardOnTheRightLeadsBackToTheFirstRoom) {
    // The question has to stand in the room before right_card() can look up its card; asked()
    // fails the test when there is none.
    step_to(5);
    EXPECT_EQ(card_type_in(Slot::right), "obj_quiz_tamato");
    rt::Instance& card = right_card();
    tap_at(40, 41, card.x, card.y);
    step_to(100);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_33");
    step_to(101);
    EXPECT_EQ(sim->room(), "rm_FV_quiz_01");
}

}  // namespace
