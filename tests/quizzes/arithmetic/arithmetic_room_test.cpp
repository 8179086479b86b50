// One room of the arithmetic problems, frame by frame: the layout, the answer cards' tilt,
// the right answer's jump and the close button.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "quizzes/arithmetic/maths_cards.h"
#include "quizzes/arithmetic/problem_table.h"
#include "runtime/geometry.h"
#include "tests/harness/room_test.h"

namespace {

// Where the cards stand.
constexpr double column_x = 1696;
constexpr double top_y = 249;
constexpr double middle_y = 567;
constexpr double bottom_y = 885;
constexpr double nowhere_x = 700;  // empty space below the problem
constexpr double nowhere_y = 900;

struct Placed {
    std::string type;
    double x;
    double y;
    double depth;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.type << " (" << p.x << ", " << p.y << ") depth " << p.depth;
}

// The cards of a problem, as the controller lays them out: operand, sign, operand, then
// the answers from top to bottom.
std::vector<Placed> problem(const std::string& first, const std::string& sign,
                            const std::string& second, const std::string& top,
                            const std::string& middle, const std::string& bottom) {
    return {{first, 542, 446, 0},
            {sign, 816, 446, 0},
            {second, 1076, 446, 0},
            {top, column_x, top_y, 0},
            {middle, column_x, middle_y, 0},
            {bottom, column_x, bottom_y, 0}};
}

class MathsRoom : public harness::RoomTest {
protected:
    // Every instance created after the close button, in creation order.
    std::vector<Placed> laid_out() const {
        std::vector<Placed> out;
        bool after_close = false;
        for (const auto& inst : rt::GameProbe::instances(sim->game())) {
            if (!inst->alive()) continue;
            if (after_close) out.push_back({inst->type().name, inst->x, inst->y, inst->depth});
            after_close = after_close || inst->type().name == "obj_Numbers_close";
        }
        return out;
    }
    double angle_of(const std::string& type) const { return sim->only(type).angle; }
    std::vector<std::string> names_at(std::initializer_list<int> places) const {
        std::vector<std::string> names;
        for (const int p : places) names.push_back(sim->game().sound_at(p)->name);
        return names;
    }
    std::vector<std::string> praise() const { return names_at({12, 10, 9, 8, 7, 6, 5, 4}); }
    std::vector<std::string> try_again() const { return names_at({1, 14, 15, 16}); }
    static bool among(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The rooms started since this room did: (room frame, name).
    std::vector<std::pair<std::int64_t, std::string>> rooms_started() const {
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const rt::TraceEvent& e : sim->events("room")) {
            if (e.frame > start) out.emplace_back(e.frame - start, e.text);
        }
        return out;
    }
};

// rmmaths1 in every case below: 2 + 1, wrong 4 at the top, wrong 2 in the middle, the right
// 3 at the bottom.
constexpr const char* top_wrong = "obj_answers_wrong_4";
constexpr const char* middle_wrong = "obj_answers_wrong_2";
constexpr const char* bottom_right = "obj_answers_3";

struct LayoutCase {
    const char* room;
    std::vector<Placed> cards;
};

class Layout : public MathsRoom, public testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, OnlyTheCloseButtonStandsUntilTheCardsComeAtFrame5InOrder) {
    enter(GetParam().room);
    const rt::Instance& close = sim->only("obj_Numbers_close");
    EXPECT_EQ(close.x, 61);
    EXPECT_EQ(close.y, 64);
    EXPECT_EQ(close.depth, 0);
    step_to(4);
    EXPECT_TRUE(laid_out().empty());
    step_to(5);
    EXPECT_EQ(laid_out(), GetParam().cards);
    step_to(200);
    EXPECT_EQ(laid_out(), GetParam().cards);  // once per start of the room
    EXPECT_TRUE(voices().empty());            // no prompt, no number voice
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Layout,
    testing::Values(LayoutCase{"rmmaths1", problem("obj_pro_num_2", "obj_plus", "obj_pro_num_1",
                                                   top_wrong, middle_wrong, bottom_right)},
                    LayoutCase{"rmmaths23", problem("obj_pro_num_5", "obj_minus", "obj_pro_num_5",
                                                    "obj_answers_0", "obj_answers_wrong_5",
                                                    "obj_answers_wrong_10")},
                    LayoutCase{"rmmaths62", problem("obj_pro_num_5", "obj_cross", "obj_pro_num_2",
                                                    "obj_answers_10", "obj_answers_wrong_7",
                                                    "obj_answers_wrong_2")},
                    LayoutCase{"rmmaths64", problem("obj_pro_num_10", "obj_devide", "obj_pro_num_5",
                                                    "obj_answers_wrong_5", "obj_answers_2",
                                                    "obj_answers_wrong_10")}),
    [](const auto& info) { return std::string(info.param.room); });

// Every room lays out its own row: two operands, the sign, and one right card among three.
TEST_F(MathsRoom, EveryRoomLaysOutItsRow) {
    for (int n = 1; n <= 82; ++n) {
        const std::string room = quizzes::maths_room(n);
        SCOPED_TRACE(room);
        enter(room);
        step_to(5);
        const quizzes::ProblemRow& row = *quizzes::problem_of_room(room);
        const auto card = [](const quizzes::Answer& a) { return quizzes::answer_card(a).name; };
        EXPECT_EQ(laid_out(),
                  problem(quizzes::operand_card(row.first).name, quizzes::sign_card(row.sign).name,
                          quizzes::operand_card(row.second).name, card(row.answers[0]),
                          card(row.answers[1]), card(row.answers[2])));
    }
}

// The answer cards stand apart from each other and from the problem, large enough for a
// finger, and a quarter turn leaves each one's hit area where it was.
TEST_F(MathsRoom, AnswerCardsAreSquareLargeAndApartFromTheProblem) {
    enter("rmmaths64");  // 10 / 5: the widest operand
    step_to(5);
    std::vector<rt::Box> problem_boxes;
    std::vector<rt::Box> answer_boxes;
    for (const auto& inst : rt::GameProbe::instances(sim->game())) {
        const std::string& type = inst->type().name;
        const auto box = rt::hit_box(*inst);
        if (type.starts_with("obj_pro_num_") || type == "obj_devide") {
            ASSERT_TRUE(box);
            problem_boxes.push_back(*box);
        } else if (type.starts_with("obj_answers_")) {
            ASSERT_TRUE(box);
            answer_boxes.push_back(*box);
            EXPECT_GE(box->right - box->left, 240) << type;
            EXPECT_EQ(box->right - box->left, box->bottom - box->top) << type;
            for (const double angle : {90.0, -90.0}) {
                inst->angle = angle;
                const auto turned = rt::hit_box(*inst);
                ASSERT_TRUE(turned);
                EXPECT_NEAR(turned->left, box->left, 1e-9) << type;
                EXPECT_NEAR(turned->top, box->top, 1e-9) << type;
                EXPECT_NEAR(turned->right, box->right, 1e-9) << type;
                EXPECT_NEAR(turned->bottom, box->bottom, 1e-9) << type;
            }
            inst->angle = 0;
        }
    }
    ASSERT_EQ(problem_boxes.size(), 3u);
    ASSERT_EQ(answer_boxes.size(), 3u);
    for (std::size_t a = 0; a < 3; ++a) {
        for (const rt::Box& p : problem_boxes) EXPECT_GT(answer_boxes[a].left - p.right, 200);
        if (a > 0) {
            EXPECT_GE(answer_boxes[a].top - answer_boxes[a - 1].bottom, 40);
        }
    }
}

// A card's angle after each step of the pointer, and how many try-again sounds it made.
struct TiltStep {
    enum class Do { press, move, release } what;
    double x;
    double y;
    double angle;  // of the top wrong card after the step
};
struct TiltCase {
    const char* name;
    std::vector<TiltStep> steps;
    int try_agains;
};

class Tilt : public MathsRoom, public testing::WithParamInterface<TiltCase> {};

TEST_P(Tilt, FollowsTheQuarterTurn) {
    enter("rmmaths1");
    std::int64_t f = 10;
    for (const TiltStep& s : GetParam().steps) {
        switch (s.what) {
            case TiltStep::Do::press:
                press_at(f, s.x, s.y);
                break;
            case TiltStep::Do::move:
                move_at(f, s.x, s.y);
                break;
            case TiltStep::Do::release:
                release_at(f);
                break;
        }
        EXPECT_EQ(angle_of(top_wrong), s.angle) << "frame " << f;
        f += 3;
    }
    step_to(f + 10);
    EXPECT_EQ(angle_of(top_wrong), GetParam().steps.back().angle);
    const std::vector<harness::PlayedSound> heard = sounds();
    EXPECT_EQ(static_cast<int>(heard.size()), GetParam().try_agains);
    for (const harness::PlayedSound& s : heard) {
        EXPECT_TRUE(among(try_again(), s.name)) << s.name;
        EXPECT_EQ(s.priority, 1);
    }
    EXPECT_EQ(sim->room(), "rmmaths1");
}

using Do = TiltStep::Do;
constexpr double card_y = top_y;
INSTANTIATE_TEST_SUITE_P(
    Cases, Tilt,
    testing::Values(TiltCase{"held_stays_at_90_and_silent", {{Do::press, column_x, card_y, 90}}, 0},
                    TiltCase{"pressed_and_released_on_it_stands_upright",
                             {{Do::press, column_x, card_y, 90}, {Do::release, 0, 0, 0}},
                             1},
                    TiltCase{"slid_off_stands_upright_and_a_release_elsewhere_is_silent",
                             {{Do::press, column_x, card_y, 90},
                              {Do::move, nowhere_x, nowhere_y, 0},
                              {Do::release, 0, 0, 0}},
                             0},
                    TiltCase{
                        "a_release_without_a_press_leaves_it_at_minus_90_until_the_pointer_leaves",
                        {{Do::press, nowhere_x, nowhere_y, 0},
                         {Do::move, column_x, card_y, 0},
                         {Do::release, 0, 0, -90},
                         {Do::press, nowhere_x, nowhere_y, 0}},
                        1},
                    TiltCase{"left_and_come_back_before_the_release_leaves_it_at_minus_90",
                             {{Do::press, column_x, card_y, 90},
                              {Do::move, nowhere_x, nowhere_y, 0},
                              {Do::move, column_x, card_y, 0},
                              {Do::release, 0, 0, -90}},
                             1},
                    TiltCase{"a_press_at_minus_90_stands_it_upright_and_its_release_turns_it_back",
                             {{Do::press, nowhere_x, nowhere_y, 0},
                              {Do::move, column_x, card_y, 0},
                              {Do::release, 0, 0, -90},
                              {Do::press, column_x, card_y, 0},
                              {Do::release, 0, 0, -90}},
                             2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MathsRoom, TheRightCardTiltsWhilePressedAndStandsUprightWhenLeft) {
    enter("rmmaths1");
    press_at(10, column_x, bottom_y);
    EXPECT_EQ(angle_of(bottom_right), 90);
    move_at(12, nowhere_x, nowhere_y);
    EXPECT_EQ(angle_of(bottom_right), 0);
    release_at(14);
    step_to(100);
    EXPECT_EQ(angle_of(bottom_right), 0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(sim->room(), "rmmaths1");
}

// The release on the right card takes it away in that frame, cheers once, and the room
// changes 70 frames later to one of the 82.
TEST_F(MathsRoom, ARightAnswerVanishesCheersAndJumps70FramesLater) {
    enter("rmmaths1");
    tap_at(10, 12, column_x, bottom_y);
    EXPECT_FALSE(sim->game().exists(bottom_right));
    const rt::Instance& timer = sim->only("obj_goto_nextroom");
    EXPECT_EQ(timer.x, 10);
    EXPECT_EQ(timer.y, 10);
    EXPECT_EQ(timer.depth, 0);
    EXPECT_TRUE(sim->game().exists(top_wrong));
    EXPECT_TRUE(sim->game().exists("obj_Numbers_close"));
    const std::vector<harness::Voice> heard = voices();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(among(praise(), heard[0].sound)) << heard[0];
    EXPECT_EQ(heard[0].priority, 1);
    EXPECT_EQ(heard[0].frame, 12);

    step_to(81);
    EXPECT_TRUE(rooms_started().empty());
    step_to(82);
    const auto started = rooms_started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, 82);
    EXPECT_NE(quizzes::problem_of_room(started[0].second), nullptr) << started[0].second;
    EXPECT_EQ(voices().size(), 1u);
}

// A press that began elsewhere counts; a wrong card it began on turns upright as the
// pointer leaves it and says nothing.
struct BegunElsewhere {
    const char* name;
    double x;
    double y;
    double angle_while_held;  // of the top wrong card
};

class ReleasedOnTheRightCard : public MathsRoom,
                               public testing::WithParamInterface<BegunElsewhere> {};

TEST_P(ReleasedOnTheRightCard, IsTheRightAnswer) {
    enter("rmmaths1");
    press_at(10, GetParam().x, GetParam().y);
    EXPECT_EQ(angle_of(top_wrong), GetParam().angle_while_held);
    move_at(12, column_x, bottom_y);
    EXPECT_EQ(angle_of(top_wrong), 0);
    EXPECT_EQ(angle_of(bottom_right), 0);
    release_at(14);
    EXPECT_FALSE(sim->game().exists(bottom_right));
    EXPECT_EQ(angle_of(top_wrong), 0);
    const std::vector<harness::Voice> heard = voices();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(among(praise(), heard[0].sound)) << heard[0];
    EXPECT_EQ(heard[0].frame, 14);
    step_to(84);
    ASSERT_EQ(rooms_started().size(), 1u);
    EXPECT_EQ(rooms_started()[0].first, 84);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleasedOnTheRightCard,
                         testing::Values(BegunElsewhere{"on_a_wrong_card", column_x, top_y, 90},
                                         BegunElsewhere{"on_empty_space", nowhere_x, nowhere_y, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the right answer the wrong cards still answer, one try-again sound for each
// release, each beside the others.
TEST_F(MathsRoom, WrongCardsStillAnswerWhileTheJumpWaits) {
    enter("rmmaths1");
    tap_at(10, 11, column_x, bottom_y);
    tap_at(20, 21, column_x, top_y);
    EXPECT_EQ(angle_of(top_wrong), 0);
    tap_at(22, 23, column_x, middle_y);
    tap_at(24, 25, column_x, top_y);
    const std::vector<harness::Voice> heard = voices();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_TRUE(among(praise(), heard[0].sound));
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_TRUE(among(try_again(), heard[k].sound)) << heard[k];
        EXPECT_EQ(heard[k].frame, 19 + 2 * static_cast<std::int64_t>(k));
    }
    EXPECT_TRUE(stops_since(0) == 0);  // no card stops a sound
    step_to(81);
    EXPECT_EQ(rooms_started().size(), 1u);
    EXPECT_EQ(rooms_started()[0].first, 81);
}

// The close button acts 4 frames after its release and the jump 70 frames after the right
// answer: whichever room change comes first ends the room and the other's countdown.
struct RaceCase {
    const char* name;
    std::int64_t close_release;
    bool menu_wins;
    std::int64_t change;  // room frame of the change
};

class CloseRace : public MathsRoom, public testing::WithParamInterface<RaceCase> {};

TEST_P(CloseRace, WhicheverRoomChangeComesFirstWins) {
    enter("rmmaths1");
    tap_at(9, 10, column_x, bottom_y);  // the jump comes in frame 80
    tap_at(GetParam().close_release - 1, GetParam().close_release, 61, 64);
    step_to(200);
    const auto started = rooms_started();
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0].first, GetParam().change);
    if (GetParam().menu_wins) {
        EXPECT_EQ(started[0].second, "rm_sub1");
        EXPECT_EQ(sim->room(), "rm_sub1");
    } else {
        EXPECT_NE(quizzes::problem_of_room(started[0].second), nullptr);
        EXPECT_EQ(started.size(), 1u);  // the close button went with its room
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseRace,
    testing::Values(RaceCase{"early_close", 20, true, 24},
                    // Both come in frame 80; the close button, made before the timer, goes
                    // first in the frame's countdowns and its room change wins.
                    RaceCase{"close_in_the_same_frame", 76, true, 80},
                    RaceCase{"late_close", 77, false, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// A room started again (as a jump to the same room does) lays out its problem again, and the
// pending jump ended with the room.
TEST_F(MathsRoom, TheSameRoomStartedAgainLaysOutTheSameProblemAgain) {
    enter("rmmaths1");
    step_to(5);
    const std::vector<Placed> first = laid_out();
    tap_at(10, 11, column_x, bottom_y);
    step_to(30);
    enter("rmmaths1");
    EXPECT_FALSE(sim->game().exists("obj_goto_nextroom"));
    step_to(4);
    EXPECT_TRUE(laid_out().empty());
    step_to(5);
    EXPECT_EQ(laid_out(), first);
    step_to(100);
    EXPECT_TRUE(rooms_started().empty());
}

TEST_F(MathsRoom, ATapOnTheProblemOrOnEmptySpaceDoesNothing) {
    enter("rmmaths1");
    step_to(5);
    const std::vector<Placed> before = laid_out();
    std::int64_t f = 10;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {542, 446}, {816, 446}, {1076, 446}, {nowhere_x, nowhere_y}, {1300, 900}}) {
        tap_at(f, f + 1, x, y);
        f += 3;
    }
    step_to(f + 80);
    EXPECT_EQ(laid_out(), before);
    EXPECT_TRUE(voices().empty());
    EXPECT_TRUE(rooms_started().empty());
}

// One release over a stack of like cards answers on every card of it: many picks at once.
std::vector<rt::Placement> stack(const std::string& type, int count) {
    std::vector<rt::Placement> out;
    for (int k = 0; k < count; ++k) out.push_back({.type = type, .x = 960, .y = 540});
    return out;
}

std::map<std::string, int> tally(const std::vector<harness::PlayedSound>& sounds) {
    std::map<std::string, int> count;
    for (const harness::PlayedSound& s : sounds) ++count[s.name];
    return count;
}

// Each listed place comes as often as the others, place 1, listed twice, twice as often.
TEST_F(MathsRoom, TryAgainSoundsComeWithTheirListedFrequencies) {
    constexpr int cards = 500;
    constexpr int releases = 6;
    open(stack("obj_answers_wrong_3", cards));
    for (int k = 0; k < releases; ++k) tap_at(10 + 2 * k, 11 + 2 * k, 960, 540);
    const auto count = tally(sounds());
    const double picks = cards * releases;
    const std::vector<std::pair<int, double>> expected{{1, 0.4}, {14, 0.2}, {15, 0.2}, {16, 0.2}};
    int seen = 0;
    for (const auto& [place, share] : expected) {
        const std::string& name = sim->game().sound_at(place)->name;
        const double got = count.contains(name) ? count.at(name) / picks : 0;
        EXPECT_NEAR(got, share, 0.03) << name;
        seen += count.contains(name) ? count.at(name) : 0;
    }
    EXPECT_EQ(seen, cards * releases);  // nothing else, not place 17
}

TEST_F(MathsRoom, PraiseSoundsComeEquallyFromTheirEightPlaces) {
    constexpr int cards = 2400;
    open(stack("obj_answers_5", cards));
    tap_at(10, 11, 960, 540);
    EXPECT_FALSE(sim->game().exists("obj_answers_5"));
    const auto count = tally(sounds());
    int seen = 0;
    for (const int place : {12, 10, 9, 8, 7, 6, 5, 4}) {
        const std::string& name = sim->game().sound_at(place)->name;
        const double got = count.contains(name) ? count.at(name) / double(cards) : 0;
        EXPECT_NEAR(got, 1.0 / 8, 0.03) << name;
        seen += count.contains(name) ? count.at(name) : 0;
    }
    EXPECT_EQ(seen, cards);  // never places 3, 11 or 13
}

}  // namespace
