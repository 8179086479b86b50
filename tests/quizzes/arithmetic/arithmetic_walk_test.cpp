// From the numbers menu's arithmetic box through many problems, each answered right, and
// back by the close button; the harness fails the test on any request for a room that does
// not exist.
#include <gtest/gtest.h>

#include "quizzes/arithmetic/maths_cards.h"
#include "quizzes/arithmetic/problem_table.h"
#include "tests/shell/shell_fixture.h"

namespace {

class MathsWalk : public shell_test::Menu {
protected:
    // The right answer card of the room's problem.
    const rt::Instance* right_card() {
        const quizzes::ProblemRow* row = quizzes::problem_of_room(sim.room());
        if (row == nullptr) return nullptr;
        for (const quizzes::Answer& a : row->answers) {
            if (a.right) return sim.first(quizzes::answer_card(a).name);
        }
        return nullptr;
    }
};

TEST_F(MathsWalk, AnswersTwentyFiveProblemsRightAndLeavesByTheCloseButton) {
    open_box(1);
    ASSERT_EQ(sim.room(), "rm_sub1");
    close_ad();
    settle();
    open_box(6);
    ASSERT_EQ(sim.room(), "rmmaths1");

    for (int solved = 0; solved < 25; ++solved) {
        const std::string room = sim.room();
        SCOPED_TRACE(room);
        ASSERT_NE(quizzes::problem_of_room(room), nullptr);
        sim.step(6);  // the cards come 5 frames after the room starts
        const rt::Instance* card = right_card();
        ASSERT_NE(card, nullptr);
        sim.tap(card->x, card->y);
        const std::int64_t answered = sim.frame();
        const std::size_t rooms_before = sim.events("room").size();
        sim.step(70);
        const auto started = sim.events("room");
        ASSERT_EQ(started.size(), rooms_before + 1);
        EXPECT_EQ(started.back().frame, answered + 70);
    }

    const rt::Instance& close = sim.only("obj_Numbers_close");
    sim.tap(close.x, close.y);
    sim.step(5);
    EXPECT_EQ(sim.room(), "rm_sub1");
}

}  // namespace
