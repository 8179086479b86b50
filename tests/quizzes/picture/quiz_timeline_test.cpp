// Each three-choice quiz's room, frame by frame: the close button at 0, the question at 5,
// the cards and the prompt at 10 and the item's voice 25 or 30 frames later; a last room,
// whose question stands in it, runs 5 frames earlier.
#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;

struct TimelineCase {
    const char* name;
    const quizzes::Quiz& (*quiz)();
    bool last_room;
    int cards_at;
    int voice_at;
};

class QuizTimeline : public QuizRoom, public testing::WithParamInterface<TimelineCase> {};

TEST_P(QuizTimeline, CloseQuestionCardsPromptAndVoiceComeAtTheirFrames) {
    const TimelineCase& c = GetParam();
    const quizzes::Quiz& quiz = c.quiz();
    const auto rooms = quizzes::quiz_rooms(quiz);
    enter(c.last_room ? rooms.back() : rooms.front());
    const rt::Instance& close = sim->only(quiz.close);
    EXPECT_EQ(close.x, 1856);
    EXPECT_EQ(close.y, 64);
    step_to(c.cards_at - 6);
    EXPECT_EQ(question() != nullptr, c.last_room);
    step_to(c.cards_at - 1);
    const quizzes::QuestionMember* q = question();
    ASSERT_NE(q, nullptr);
    // The pool holds every question but the last, which stands in the last room.
    EXPECT_EQ(q->name == quiz.items.back().question, c.last_room) << q->name;
    const rt::Instance& asked = sim->only(q->name);
    EXPECT_EQ(asked.x, 960);
    EXPECT_EQ(asked.y, 200);
    for (const Slot s : quizzes::slots) EXPECT_EQ(card_in(s), nullptr);
    step_to(c.cards_at);
    const auto wrong = quizzes::wrong_cards(quiz);
    for (const Slot s : quizzes::slots) {
        ASSERT_NE(card_in(s), nullptr);
        EXPECT_EQ(card_in(s)->depth, 0);
        if (s == q->right_slot) {
            EXPECT_EQ(card_type_in(s), q->right_card);
        } else {
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), card_type_in(s)), wrong.end());
        }
    }
    // An untouched question says its prompt and its item once and waits without end.
    step_to(400);
    EXPECT_EQ(voices(), (V{{"snd_touch", 1, c.cards_at}, {q->voice, 1, c.voice_at}}));
    EXPECT_EQ(sim->room(), c.last_room ? rooms.back() : rooms.front());
    EXPECT_EQ(sim->all(quiz.close).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, QuizTimeline,
    testing::Values(TimelineCase{"numbers", quizzes::number_quiz, false, 10, 35},
                    TimelineCase{"letters", quizzes::alphabet_quiz, false, 10, 35},
                    TimelineCase{"fruits", quizzes::fruit_vegetable_quiz, false, 10, 40},
                    TimelineCase{"last_number", quizzes::number_quiz, true, 5, 30},
                    TimelineCase{"last_letter", quizzes::alphabet_quiz, true, 5, 30},
                    TimelineCase{"last_fruit", quizzes::fruit_vegetable_quiz, true, 5, 35}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
