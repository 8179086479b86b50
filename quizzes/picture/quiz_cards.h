#pragma once

#include <initializer_list>

#include "kit/press_growth.h"
#include "kit/shake.h"
#include "kit/shared_names.h"
#include "quizzes/picture/quiz_tables.h"
#include "runtime/instance.h"

namespace quizzes {

// The places of the sound list that each card kind draws its praise or try-again sound
// from; a place listed twice would come twice as often.
inline constexpr std::initializer_list<int> spin_praise{3, 5, 4, 6, 7};
inline constexpr std::initializer_list<int> bob_praise{9, 3, 5, 13, 11, 12, 7};
inline constexpr std::initializer_list<int> bob_try_again{17, 15, 14, 16, 1};
inline constexpr const char* no_sound = kit::snd_no;

// The right card's wait from the last right answer to the room change.
inline constexpr int right_wait = 60;

// Spin right card: each press aims it 179 degrees on from where it stands and cheers; it
// turns towards its aim by 20 times the sine of what is left, and 60 frames after the last
// press it leads on. It draws a new random seed when it is created.
class SpinRightCard final : public rt::Instance {
public:
    static constexpr double rspeed = 20;
    static constexpr double half_turn = 179;  // at 180 the sine would be 0 and it would not move

    explicit SpinRightCard(const QuizCard& card) : card_(card) {}
    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_countdown(int index) override;

private:
    const QuizCard& card_;
    double point_dir_ = 0;
    bool is_rotating_ = false;
};

// What the bob cards share: each bobs, grows by 0.3 while pressed and takes its own scales
// back when the pointer leaves it or is released on it.
class BobbingCard : public kit::GrowsWhilePressed {
public:
    void on_step() override;

private:
    void created() override;
};

// Bob right card: a press also silences every sound; a release on it cheers and leads on
// 60 frames after the last one.
class BobRightCard final : public BobbingCard {
public:
    explicit BobRightCard(const QuizCard& card) : card_(card) {}
    void on_countdown(int index) override;

private:
    void pressed() override;
    void released() override;

    const QuizCard& card_;
};

// Bob wrong card: a release on it silences every sound and says a try-again sound 4 frames
// later.
class BobWrongCard final : public BobbingCard {
public:
    static constexpr int try_again_delay = 4;

    explicit BobWrongCard(const QuizCard&) {}
    void on_countdown(int index) override;

private:
    void released() override;
};

// Shake wrong card: a release on it says no and shakes it from the start (amplitude 10).
class ShakeWrongCard final : public rt::Instance {
public:
    static constexpr int amplitude = 10;

    explicit ShakeWrongCard(const QuizCard&) {}
    void on_step() override;
    void on_release() override;

private:
    kit::Shake shake_{amplitude};
};

// Tilt wrong card: says no and tips a quarter turn while pressed (the quarter-turn tilt).
class TiltWrongCard final : public rt::Instance {
public:
    explicit TiltWrongCard(const QuizCard&) {}
    void on_press() override;
    void on_release() override;
    void on_leave() override;
};

// Where a right card's wait leads: its room, or the next room in the room order.
void lead_on(rt::Instance& card, const QuizCard& member);

}  // namespace quizzes
