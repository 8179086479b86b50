// The pattern puzzle frame by frame: the start, the layout in slot order with the walls
// inside the question mark's creation, the float, the right and the wrong releases, the
// cards, the next-room timer and the close button racing it.
#include <gtest/gtest.h>

#include "tests/tapgames/patterns/pattern_fixture.h"

namespace {

using harness::Voice;
using pattern_test::Made;
using tapgames::Slot;
using V = std::vector<Voice>;

class PatternPuzzle : public pattern_test::PatternRoom {};

TEST_F(PatternPuzzle, TheControllerMakesTheCloseButtonAndSaysThePromptThenWaitsFiveFrames) {
    for (const auto& [room, close] : {std::pair{"rmsequence1", "obj_Numbers_close"},
                                      std::pair{"rmalphasequence1", "obj_alphabet_close"}}) {
        SCOPED_TRACE(room);
        enter(room);
        const rt::Instance& button = sim->only(close);
        EXPECT_EQ(made_after(sim->only(variant().controller)),
                  (std::vector<Made>{{close, 1856, 64, 0}}));
        EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}}));
        step_to(4);
        EXPECT_EQ(made_after(button), std::vector<Made>{});
        step_to(5);
        EXPECT_EQ(made_after(button).size(), 8u);
    }
}

struct LayoutCase {
    const char* room;
    std::vector<Made> made;
};

// Slot by slot from the top left to the button on the right; the walls come right after the
// question mark, wherever it stands.
const LayoutCase layouts[] = {
    {"rmsequence1",
     {{"obj_seq_01", 400, 250, 0},
      {"obj_seq_02", 960, 250, 0},
      {"obj_seq_questionmark", 1520, 250, 0},
      {"obj_wall", 960, 448, 0},
      {"obj_wall", 960, 950, 0},
      {"obj_seq_btn_04", 400, 750, 0},
      {"obj_seq_btn_03", 960, 750, 0},
      {"obj_seq_btn_05", 1520, 750, 0}}},
    {"rmsequence2",
     {{"obj_seq_questionmark", 400, 250, 0},
      {"obj_wall", 960, 448, 0},
      {"obj_wall", 960, 950, 0},
      {"obj_seq_02", 960, 250, 0},
      {"obj_seq_03", 1520, 250, 0},
      {"obj_seq_btn_04", 400, 750, 0},
      {"obj_seq_btn_01", 960, 750, 0},
      {"obj_seq_btn_14", 1520, 750, 0}}},
    {"rmalphasequence1",
     {{"obj_phonics_a", 400, 250, 0},
      {"obj_phonics_b", 960, 250, 0},
      {"obj_alpha_seq_questionmark", 1520, 250, 0},
      {"obj_seq_wall", 960, 448, 0},
      {"obj_seq_wall", 960, 928, 0},
      {"obj_seq_balloon_c", 400, 750, 0},
      {"obj_seq_balloon_d", 960, 750, 0},
      {"obj_seq_balloon_e", 1520, 750, 0}}},
    {"rmalphasequence4",
     {{"obj_phonics_d", 400, 250, 0},
      {"obj_alpha_seq_questionmark", 960, 250, 0},
      {"obj_seq_wall", 960, 448, 0},
      {"obj_seq_wall", 960, 928, 0},
      {"obj_phonics_f", 1520, 250, 0},
      {"obj_seq_balloon_h", 400, 750, 0},
      {"obj_seq_balloon_e", 960, 750, 0},
      {"obj_seq_balloon_b", 1520, 750, 0}}},
};

class Layout : public PatternPuzzle, public testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, TheRowStandsAtFrameFiveInSlotOrder) {
    enter(GetParam().room);
    step_to(5);
    EXPECT_EQ(made_after(sim->only(variant().close_button)), GetParam().made);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Layout, testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.room); });

struct FloatCase {
    const char* room;
    std::int64_t lower_turn;  // the frame the buttons touch the lower wall
    double lowest;            // and their y then
};

// The buttons rise from frame 18, touch the upper wall at y 680 (their top at its outline's
// bottom, y 520) in frame 87 and the lower one 140 frames later for letters (y 820), 162 for
// numbers (y 842), whose lower wall stands 22 units lower.
const FloatCase floats[] = {{"rmsequence1", 249, 842}, {"rmalphasequence1", 227, 820}};

class Float : public PatternPuzzle, public testing::WithParamInterface<FloatCase> {
protected:
    // The three buttons stand and move alike; returns the y they share.
    double shared_y(double vspeed) {
        const double y = button(Slot::left).y;
        for (const Slot s : {Slot::left, Slot::middle, Slot::right}) {
            EXPECT_EQ(button(s).y, y) << now();
            EXPECT_EQ(button(s).vspeed, vspeed) << now();
        }
        return y;
    }
};

TEST_P(Float, TheButtonsRiseFromFrameEighteenAndTurnAtEveryWall) {
    const FloatCase& c = GetParam();
    enter(c.room);
    step_to(17);
    EXPECT_EQ(shared_y(0), 750);
    step_to(18);
    EXPECT_EQ(shared_y(-1), 749);
    step_to(86);
    EXPECT_EQ(shared_y(-1), 681);
    step_to(87);
    EXPECT_EQ(shared_y(1), 680);
    step_to(88);
    EXPECT_EQ(shared_y(1), 681);
    step_to(c.lower_turn - 1);
    EXPECT_EQ(shared_y(1), c.lowest - 1);
    step_to(c.lower_turn);
    EXPECT_EQ(shared_y(-1), c.lowest);
    step_to(c.lower_turn + 1);
    EXPECT_EQ(shared_y(-1), c.lowest - 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Float, testing::ValuesIn(floats),
                         [](const auto& info) { return std::string(info.param.room); });

struct RightCase {
    const char* room;
    const char* card;   // the card of the missing item
    double gap_x;       // where it takes the gap
    const char* voice;  // of the missing item
    const char* timer;
    std::int64_t delay;
    std::int64_t release;  // the frame of the right release
};

const RightCase rights[] = {
    {"rmsequence1", "obj_seq_03", 1520, "snd_numbers_03", "obj_seq_nextroom", 65, 30},
    {"rmsequence1", "obj_seq_03", 1520, "snd_numbers_03", "obj_seq_nextroom", 65, 9},
    {"rmsequence2", "obj_seq_01", 400, "snd_numbers_01", "obj_seq_nextroom", 65, 30},
    {"rmalphasequence1", "obj_phonics_c", 1520, "snd_alpha_c", "obj_alpha_seq_nextroom", 100, 30},
    {"rmalphasequence4", "obj_phonics_e", 960, "snd_alpha_e", "obj_alpha_seq_nextroom", 100, 12},
};

class RightRelease : public PatternPuzzle, public testing::WithParamInterface<RightCase> {};

// Also before the buttons float (a release in frame 9 or 12).
TEST_P(RightRelease, FillsTheGapSaysTheItemAndJumpsAfterTheDelay) {
    const RightCase& c = GetParam();
    enter(c.room);
    const std::string right = variant().button(row().missing());
    tap_button(c.release - 1, right_slot());
    EXPECT_FALSE(sim->game().exists(right));
    EXPECT_FALSE(sim->game().exists(variant().question_mark));
    // The card, then the timer, made in this order after everything else.
    const std::vector<Made> made = made_after(sim->only(variant().close_button));
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(std::vector<Made>(made.end() - 2, made.end()),
              (std::vector<Made>{{c.card, c.gap_x, 250, 0}, {c.timer, 10, 10, 0}}));
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}, {c.voice, 10, c.release}}));
    EXPECT_EQ(sim->all(variant().wall).size(), 2u);
    step_to(c.release + c.delay - 1);
    EXPECT_TRUE(rooms_after().empty());
    step_to(c.release + c.delay);
    ASSERT_EQ(rooms_after().size(), 1u);
    EXPECT_TRUE(tapgames::row_of(variant(), rooms_after().front().second) != nullptr)
        << rooms_after().front().second;
    EXPECT_EQ(rooms_after().front().first, c.release + c.delay);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RightRelease, testing::ValuesIn(rights));

TEST_F(PatternPuzzle, AWrongReleaseSaysNoAndChangesNothingBeforeAndAfterTheRightOne) {
    enter("rmsequence1");  // 1 2 ?, buttons 4 3 5
    step_to(9);
    const std::size_t standing = made_after(sim->only("obj_Numbers_close")).size();
    tap_button(10, Slot::left);
    tap_button(12, Slot::right);
    tap_button(14, Slot::right);  // quick repeats each say no; none is cut
    EXPECT_EQ(made_after(sim->only("obj_Numbers_close")).size(), standing);
    tap_button(30, Slot::middle);
    tap_button(40, Slot::left);
    tap_button(60, Slot::right);
    EXPECT_EQ(sim->all("obj_seq_nextroom").size(), 1u);
    EXPECT_EQ(sim->all("obj_seq_btn_04").size(), 1u);
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0},
                           {"snd_no", 10, 11},
                           {"snd_no", 10, 13},
                           {"snd_no", 10, 15},
                           {"snd_numbers_03", 10, 31},
                           {"snd_no", 10, 41},
                           {"snd_no", 10, 61}}));
    EXPECT_TRUE(stops("snd_no").empty());
    step_to(96);
    EXPECT_EQ(rooms_after().size(), 1u);
    EXPECT_EQ(rooms_after().front().first, 96);
}

TEST_F(PatternPuzzle, AWrongLetterTheTopRowShowsIsStillWrong) {
    enter("rmalphasequence30");  // f ? h, buttons g j f
    tap_button(20, Slot::right);
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}, {"snd_no", 10, 21}}));
    EXPECT_TRUE(sim->game().exists("obj_alpha_seq_questionmark"));
}

TEST_F(PatternPuzzle, OnlyAReleaseOverTheButtonCounts) {
    enter("rmsequence1");
    step_to(19);
    const rt::Instance& right = button(Slot::middle);
    // Pressed on the button, released off it: nothing.
    press_at(20, right.x, right.y);
    move_at(21, right.x, 1050);
    release_at(22);
    step_to(30);
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}}));
    EXPECT_TRUE(sim->game().exists("obj_seq_questionmark"));
    // Pressed on empty ground, released over the button: the right answer.
    press_at(31, 960, 1050);
    move_at(32, right.x, right.y);
    release_at(33);
    EXPECT_FALSE(sim->game().exists("obj_seq_questionmark"));
    EXPECT_EQ(voices().back(), (Voice{"snd_numbers_03", 10, 33}));
}

TEST_F(PatternPuzzle, TheCardInTheGapCutsTheAnswerAndSaysItAgainAtPriorityOne) {
    enter("rmsequence1");
    tap_button(29, Slot::middle);
    step_to(39);
    EXPECT_TRUE(sounding("snd_numbers_03"));
    tap_at(40, 41, 1520, 250);
    EXPECT_FALSE(sounding("snd_numbers_03"));
    EXPECT_EQ(stops("snd_numbers_03"), std::vector<std::int64_t>{41});
    step_to(45);
    EXPECT_TRUE(sounding("snd_numbers_03"));
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0},
                           {"snd_numbers_03", 10, 30},
                           {"snd_numbers_03", 1, 45}}));
}

// At the jump each card stops its own voice, the gap's card the answer's too; the prompt
// and the no play on into the next room.
TEST_F(PatternPuzzle, TheCardsStopTheirVoicesWhenTheRoomEnds) {
    enter("rmsequence1");
    tap_button(29, Slot::middle);
    tap_button(89, Slot::left);
    step_to(96);
    ASSERT_EQ(rooms_after().size(), 1u);
    for (const char* voice : {"snd_numbers_01", "snd_numbers_02", "snd_numbers_03"}) {
        EXPECT_EQ(stops(voice), std::vector<std::int64_t>{95}) << voice;
    }
    EXPECT_TRUE(stops("snd_no").empty());
    EXPECT_TRUE(stops("snd_complete_the_pattern").empty());
    EXPECT_TRUE(stop_alls().empty());
    EXPECT_TRUE(sounding("snd_no"));
    EXPECT_TRUE(sounding("snd_complete_the_pattern"));
}

struct RaceCase {
    const char* name;
    std::int64_t close_release;
    const char* room;  // "" for a room of the chain
    std::int64_t frame;
};

// The right release in frame 30 starts the timer, which jumps in frame 95; the close button
// acts 4 frames after its release. Whichever comes first decides; in the same frame, the
// close button, made before the timer, counts down first.
const RaceCase races[] = {{"CloseFirst", 90, "rm_sub1", 94},
                          {"SameFrame", 91, "rm_sub1", 95},
                          {"TimerFirst", 92, "", 95}};

class CloseRace : public PatternPuzzle, public testing::WithParamInterface<RaceCase> {};

TEST_P(CloseRace, TheFirstRoomChangeWins) {
    const RaceCase& c = GetParam();
    enter("rmsequence1");
    tap_button(29, Slot::middle);
    tap_at(c.close_release - 1, c.close_release, 1856, 64);
    step_to(120);
    ASSERT_EQ(rooms_after().size(), 1u);
    const auto [frame, room] = rooms_after().front();
    EXPECT_EQ(frame, c.frame);
    if (*c.room != 0) {
        EXPECT_EQ(room, c.room);
    } else {
        EXPECT_TRUE(tapgames::row_of(variant(), room) != nullptr) << room;
    }
}

INSTANTIATE_TEST_SUITE_P(Races, CloseRace, testing::ValuesIn(races),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternPuzzle, ARoomPlayedAgainStartsAfreshWithTheSameRow) {
    enter("rmsequence1");
    tap_button(29, Slot::middle);
    enter("rmsequence1");
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}}));
    step_to(5);
    EXPECT_TRUE(sim->game().exists("obj_seq_questionmark"));
    EXPECT_EQ(sim->all("obj_seq_btn_03").size(), 1u);
    EXPECT_FALSE(sim->game().exists("obj_seq_nextroom"));
}

struct CardCase {
    const char* room;
    const char* card;  // the card in the top left slot
    const char* voice;
};

const CardCase cards[] = {{"rmsequence1", "obj_seq_01", "snd_numbers_01"},
                          {"rmalphasequence1", "obj_phonics_a", "snd_alpha_a"}};

class Card : public PatternPuzzle, public testing::WithParamInterface<CardCase> {};

// The number tiles and the letter cards are tap-only cards.
TEST_P(Card, GrowsWhilePressedAndSaysItsItemFourFramesAfterTheLastRelease) {
    const CardCase& c = GetParam();
    enter(c.room);
    step_to(5);
    rt::Instance& card = sim->only(c.card);
    press_at(20, 400, 250);
    EXPECT_DOUBLE_EQ(card.xscale, 1.3);
    EXPECT_DOUBLE_EQ(card.yscale, 1.3);
    move_at(21, 20, 250);  // off the card, grown as it is, onto empty ground: it rests
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    EXPECT_DOUBLE_EQ(card.yscale, 1.0);
    release_at(22);
    tap_at(30, 31, 400, 250);
    EXPECT_DOUBLE_EQ(card.xscale, 1.0);
    tap_at(32, 33, 400, 250);
    step_to(59);
    EXPECT_EQ(voices(), (V{{"snd_complete_the_pattern", 1, 0}, {c.voice, 1, 37}}));
    EXPECT_EQ(stops(c.voice), (std::vector<std::int64_t>{31, 33}));
    // The end of the room stops its voice.
    tap_at(60, 61, 400, 250);
    tap_at(62, 63, 1856, 64);
    step_to(70);
    EXPECT_EQ(stops(c.voice), (std::vector<std::int64_t>{31, 33, 61, 67}));
}

INSTANTIATE_TEST_SUITE_P(Cards, Card, testing::ValuesIn(cards),
                         [](const auto& info) { return std::string(info.param.card); });

}  // namespace
