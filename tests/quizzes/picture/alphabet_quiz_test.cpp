// The alphabet quiz: the wrong-pick shake of its wrong cards, its right cards and its last
// room's wrap card.
#include "app/asset_lists.h"
#include "kit/cards/card_sets.h"
#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;

class AlphabetQuiz : public QuizRoom {
protected:
    void SetUp() override { enter("rm_quiz_alpha_1"); }
};

// A release on a wrong card says no and shakes it: 21 frames of offsets from its start x.
TEST_F(AlphabetQuiz, AReleaseOnAWrongCardSaysNoAndShakesIt) {
    step_to(10);
    rt::Instance& card = card_at(a_wrong_slot());
    const double x0 = card.xstart;
    press_at(20, x0, card.y);
    EXPECT_EQ(card.x, x0);  // a press does nothing
    EXPECT_TRUE(sounds_named("snd_no").empty());
    release_at(21);
    EXPECT_EQ(sounds_named("snd_no"), std::vector{heard("snd_no", 0, 21)});
    const std::vector<double> offsets{-2, -4, -6, -8, -10, -9, -7, -5, -3, -1, 1,
                                      3,  5,  7,  9,  10,  8,  6,  4,  2,  0};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        step_to(21 + static_cast<std::int64_t>(i));
        EXPECT_EQ(card.x - x0, offsets[i]) << "frame " << i + 1;
    }
    step_to(60);
    EXPECT_EQ(card.x, x0);
    EXPECT_EQ(sim->room(), "rm_quiz_alpha_1");
}

TEST_F(AlphabetQuiz, AReleaseDuringTheShakeStartsItAgain) {
    step_to(10);
    rt::Instance& card = card_at(a_wrong_slot());
    const double x0 = card.xstart;
    tap_at(20, 21, x0, card.y);
    tap_at(27, 28, x0, card.y);  // mid-shake
    EXPECT_EQ(card.x - x0, -2);
    EXPECT_EQ(sounds_named("snd_no").size(), 2u);
    step_to(47);
    EXPECT_EQ(card.x - x0, 2);
    step_to(48);
    EXPECT_EQ(card.x, x0);
}

TEST_F(AlphabetQuiz, TheRightCardSpinsCheersAndLeadsToTheNextRoom) {
    step_to(10);
    rt::Instance& card = right_card();
    press_at(15, card.x, card.y);
    EXPECT_NEAR(card.angle, 0.349, 0.001);
    const std::vector<std::string> praise = sounds_at(sim->game(), {3, 5, 4, 6, 7});
    const auto played = sim->sounds_since(start + 15);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(std::find(praise.begin(), praise.end(), played[0].name), praise.end());
    EXPECT_EQ(played[0].priority, 1);
    step_to(45);
    EXPECT_NEAR(card.angle, 179, 0.3);
    step_to(75);
    EXPECT_EQ(sim->room(), "rm_quiz_alpha_2");
}

// A letter looks alike wherever it stands: each quiz card shows its letter as the letter's
// phonics card does, capital and small letter in one weight and colour.
TEST(AlphabetQuizCards, ShowTheirLetterAsItsPhonicsCardDoes) {
    const auto& phonics = kit::cards::phonics_letter_cards();
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string name = std::string("spr_quiz_letter_") + c;
        const auto& list = rooms::picture_list();
        const auto picture = std::find_if(list.begin(), list.end(),
                                          [&](const rt::Picture& p) { return p.name == name; });
        ASSERT_NE(picture, list.end()) << name;
        const std::string& art = phonics[static_cast<std::size_t>(c - 'a')].art;
        EXPECT_TRUE(picture->recipe.ends_with(":" + art)) << picture->recipe << " vs " << art;
    }
}

class LastLetterRoom : public QuizRoom {
protected:
    void SetUp() override { enter("rm_quiz_alpha_26"); }
};

TEST_F(LastLetterRoom, ItsRightCardInTheMiddleLeadsBackToTheFirstRoom) {
    step_to(5);
    EXPECT_EQ(card_type_in(Slot::middle), "obj_quiz_alpha_main_z");
    rt::Instance& card = right_card();
    press_at(40, card.x, card.y);
    release_at(41);
    step_to(99);
    EXPECT_EQ(sim->room(), "rm_quiz_alpha_26");
    step_to(100);
    EXPECT_EQ(sim->room(), "rm_quiz_alpha_1");
}

}  // namespace
