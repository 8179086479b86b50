#pragma once

#include "quizzes/picture/quiz_tables.h"
#include "runtime/instance.h"

namespace quizzes {

// The frames from a controller's creation to its question, and from a question's creation
// to its cards and prompt.
inline constexpr int lay_out_delay = 5;

// A quiz controller: creates the quiz's close button, and 5 frames later one question
// drawn from the quiz's question pool.
class QuizController final : public rt::Instance {
public:
    explicit QuizController(const ControllerMember& member) : member_(member) {}
    void on_create() override;
    void on_countdown(int index) override;

private:
    const ControllerMember& member_;
};

// The colour quiz's controller: creates the close button, and 5 frames later the room's
// colour prompt and its three answers from the colour quiz's table; a room without a row
// gets nothing more.
class ColourQuizController final : public rt::Instance {
public:
    void on_create() override;
    void on_countdown(int index) override;
};

// A question: 5 frames after its creation it lays out its cards (the two wrong picks drawn
// before the right card, which draws a new random seed, is created) and says the prompt;
// its voice follows.
class Question final : public rt::Instance {
public:
    explicit Question(const QuestionMember& member) : member_(member) {}
    void on_create() override;
    void on_countdown(int index) override;

private:
    void lay_out();
    int pick_wrong();

    const QuestionMember& member_;
};

}  // namespace quizzes
