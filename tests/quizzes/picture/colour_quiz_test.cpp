// The colour quiz: its timeline, one right answer per room that leads to the next room (the
// last one to the first), wrong answers that shake, and what the answers show.
#include <map>
#include <set>

#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;
using quizzes::ColourRoom;

const ColourRoom& row_of(const std::string& room) {
    for (const ColourRoom& r : quizzes::colour_rooms()) {
        if (r.room == room) return r;
    }
    throw std::runtime_error("no colour room " + room);
}

class ColourQuiz : public QuizRoom {
protected:
    void SetUp() override { enter("rm_colors_quiz_01"); }
};

TEST_F(ColourQuiz, AnswersAtFivePromptAtTenColourWordAtFortyAllAtPriorityZero) {
    const rt::Instance& close = sim->only("obj_colors_close");
    EXPECT_EQ(close.x, 1856);
    EXPECT_EQ(close.y, 64);
    step_to(4);
    EXPECT_FALSE(sim->game().exists("obj_quiz_black_color"));
    step_to(5);
    const rt::Instance& prompt = sim->only("obj_quiz_black_color");
    EXPECT_EQ(prompt.x, 960);
    EXPECT_EQ(prompt.y, 200);
    EXPECT_EQ(card_type_in(Slot::left), "obj_quiz_black_1");
    EXPECT_EQ(card_type_in(Slot::middle), "obj_quiz_black_2");
    EXPECT_EQ(card_type_in(Slot::right), "obj_quiz_black_3");
    step_to(300);
    EXPECT_EQ(voices(), (V{{"snd_touch", 0, 10}, {"snd_black", 0, 40}}));
}

// Every room: its colour's prompt and answers, one right answer, a spin card that cheers
// and leads on 60 frames after the press, and two wrong ones that shake with "no".
class EveryColourRoom : public QuizRoom, public testing::WithParamInterface<int> {};

TEST_P(EveryColourRoom, HasOneRightAnswerThatLeadsOnAndTwoThatShake) {
    const ColourRoom& row = quizzes::colour_rooms()[static_cast<std::size_t>(GetParam())];
    enter(row.room);
    step_to(5);
    EXPECT_EQ(sim->all(row.asked->prompt).size(), 1u);
    const int first = GetParam() < 11 ? 1 : 4;
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(card_type_in(quizzes::slots[s]), "obj_quiz_" + row.asked->name + "_" +
                                                       std::to_string(first + static_cast<int>(s)));
    }
    // The wrong answers first: a release shakes the card and says no.
    for (const Slot s : quizzes::slots) {
        if (s == row.right) continue;
        rt::Instance& card = card_at(s);
        tap_at(now() + 1, now() + 2, card.xstart, card.y);
        EXPECT_EQ(sounds_named("snd_no").back(), heard("snd_no", 0, now()));
        step_to(now() + 1);
        EXPECT_EQ(card.x - card.xstart, -4);
        EXPECT_EQ(card.angle, 0);
    }
    rt::Instance& right = card_at(row.right);
    press_at(20, right.x, right.y);
    const auto praise = sounds_at(sim->game(), {3, 5, 4, 6, 7});
    const auto cheer = sim->sounds_since(start + 20).at(0);
    EXPECT_NE(std::find(praise.begin(), praise.end(), cheer.name), praise.end()) << cheer.name;
    EXPECT_EQ(cheer.priority, 1);
    EXPECT_NEAR(right.angle, 0.349, 0.001);
    step_to(79);
    EXPECT_EQ(sim->room(), row.room);
    EXPECT_EQ(sounds_named(row.asked->word), std::vector{heard(row.asked->word, 0, 40)});
    step_to(80);
    const bool last = &row == &quizzes::colour_rooms().back();
    EXPECT_EQ(sim->room(),
              last ? "rm_colors_quiz_01" : quizzes::colour_rooms()[GetParam() + 1].room);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryColourRoom, testing::Range(0, 22));

TEST(ColourQuizTable, TheLastRoomsRightAnswerIsTheMiddleYellowFive) {
    const ColourRoom& last = quizzes::colour_rooms().back();
    EXPECT_EQ(last.room, "rm_colors_quiz_22");
    EXPECT_EQ(last.right, Slot::middle);
    EXPECT_EQ(last.answers[1], "obj_quiz_yellow_5");
}

// Which slot is right is spread over the three and follows no simple cycle, and a colour's
// two rooms put it in different slots.
TEST(ColourQuizTable, RightSlotsAreSpreadWithoutACycle) {
    const auto& rooms = quizzes::colour_rooms();
    std::map<Slot, int> count;
    for (const ColourRoom& r : rooms) ++count[r.right];
    for (const Slot s : quizzes::slots) EXPECT_GE(count[s], 6);
    for (std::size_t period = 1; period <= 11; ++period) {
        bool cycles = true;
        for (std::size_t i = period; i < rooms.size(); ++i) {
            cycles = cycles && rooms[i].right == rooms[i - period].right;
        }
        EXPECT_FALSE(cycles) << "repeats every " << period << " rooms";
    }
    for (std::size_t i = 0; i < 11; ++i) EXPECT_NE(rooms[i].right, rooms[i + 11].right) << i;
}

// What each answer shows: the right one the asked colour, the other two two other colours
// that a child does not take for it, as swatches in rooms 01 to 11 and as things from 12 on.
TEST_F(ColourQuiz, EachAnswerShowsItsColourAndTheWrongOnesAreEasyToTellApart) {
    const std::set<std::set<std::string>> look_alike{
        {"red", "orange"},   {"red", "pink"},      {"red", "brown"},   {"pink", "purple"},
        {"blue", "purple"},  {"black", "grey"},    {"grey", "white"},  {"black", "brown"},
        {"brown", "orange"}, {"orange", "yellow"}, {"white", "yellow"}};
    for (const ColourRoom& row : quizzes::colour_rooms()) {
        SCOPED_TRACE(row.room);
        enter(row.room);
        step_to(5);
        std::vector<std::string> shown;
        for (const Slot s : quizzes::slots) {
            const std::string picture = picture_in(s);
            const std::string kind =
                row.shown == quizzes::ColourShown::swatch ? "spr_quiz_swatch_" : "spr_quiz_thing_";
            ASSERT_TRUE(picture.starts_with(kind)) << picture;
            shown.push_back(picture.substr(kind.size()));
        }
        const auto right = static_cast<std::size_t>(row.right);
        EXPECT_EQ(shown[right], row.asked->name);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
        for (std::size_t s = 0; s < 3; ++s) {
            if (s != right) {
                EXPECT_FALSE(look_alike.contains({shown[s], row.asked->name}));
            }
        }
        EXPECT_EQ(row.shown == quizzes::ColourShown::swatch, row.room < "rm_colors_quiz_12");
    }
}

TEST_F(ColourQuiz, EveryVisitShowsTheSameAnswersInTheSameSlots) {
    step_to(5);
    const std::string left = card_type_in(Slot::left);
    const std::string picture = picture_in(Slot::left);
    enter("rm_colors_quiz_02");
    enter("rm_colors_quiz_01");
    step_to(5);
    EXPECT_EQ(card_type_in(Slot::left), left);
    EXPECT_EQ(picture_in(Slot::left), picture);
}

TEST_F(ColourQuiz, APressOnTheRightAnswerStopsNoSoundTheWordStillComes) {
    step_to(5);
    rt::Instance& right = card_at(row_of("rm_colors_quiz_01").right);
    tap_at(7, 8, right.x, right.y);
    step_to(60);
    EXPECT_EQ(sounds_named("snd_black"), std::vector{heard("snd_black", 0, 40)});
    EXPECT_TRUE(sim->events("stopall").empty());
    EXPECT_TRUE(sim->events("stop").empty());
}

TEST_F(ColourQuiz, AControllerInARoomWithoutARowBringsOnlyItsCloseButton) {
    open({{.type = "obj_colors_quiz_ctrl"}});
    step_to(30);
    EXPECT_EQ(sim->all("obj_colors_close").size(), 1u);
    for (const auto& inst : rt::GameProbe::instances(sim->game())) {
        if (inst->alive() && !inst->persistent()) {
            EXPECT_TRUE(type_of(*inst) == "obj_colors_quiz_ctrl" ||
                        type_of(*inst) == "obj_colors_close")
                << type_of(*inst);
        }
    }
    EXPECT_TRUE(voices().empty());
}

}  // namespace
