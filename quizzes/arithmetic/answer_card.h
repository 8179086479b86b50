#pragma once

#include <initializer_list>

#include "quizzes/arithmetic/maths_cards.h"
#include "runtime/instance.h"

namespace quizzes {

// The praise sounds of a right answer and the try-again sounds of a wrong one, by their
// places in the sound list: each listed place as likely as the others, so place 1, listed
// twice, comes 2 times in 5.
inline constexpr std::initializer_list<int> praise_places{12, 10, 9, 8, 7, 6, 5, 4};
inline constexpr std::initializer_list<int> try_again_places{1, 14, 15, 16, 1};
inline constexpr int answer_priority = 1;

// The next-room timer that a right answer starts, and where it stands.
inline constexpr const char* next_room_timer = "obj_goto_nextroom";
inline constexpr double timer_x = 10;
inline constexpr double timer_y = 10;

// An answer card of either kind: it tilts a quarter turn while pressed and stands upright
// when the pointer leaves it.
class AnswerCard : public rt::Instance {
public:
    void on_create() override;
    void on_press() override;
    void on_leave() override;
};

// A right answer card: a release on it, wherever the press began, takes it away at once,
// cheers and starts the jump to the next problem.
class RightAnswerCard final : public AnswerCard {
public:
    explicit RightAnswerCard(const MathsCard&) {}
    void on_release() override;
};

// A wrong answer card: a release on it turns it back a quarter turn and plays a try-again
// sound; it stays.
class WrongAnswerCard final : public AnswerCard {
public:
    explicit WrongAnswerCard(const MathsCard&) {}
    void on_release() override;
};

}  // namespace quizzes
