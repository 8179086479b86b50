/*
 * Checks when a letter card speaks and what it silences, for one card of each of three sets. Left
 * alone, a card says its letter at frame 8, the linking "for" at 48 and its word at 88, counted
 * from the room's start. A release asks for the word 10 frames later, and the word has one pending
 * time, so a later request replaces an earlier one. The fixture enters the room and finds the
 * card; each test then steps to chosen frames and compares the sounds played or the stop events
 * recorded.
 */
#include <gtest/gtest.h>

#include "tests/harness/room_test.h"

namespace {

using harness::PlayedSound;
using Room = harness::RoomTest;

// One card of each set: where it stands, and what its release and its room's end stop.
struct CardCase {
    const char* room;
    const char* card;
    const char* letter;
    const char* word;
    // True when a release and the room's end stop every sound; false when they stop the card's
    // word and leave the rest playing.
    bool stops_all;
};

// The first two cards say the same letter and word, so between them the difference in what they
// stop shows up on its own.
constexpr CardCase phonics{"rm_phonics_a", "obj_phonics_apple", "snd_alpha_a", "snd_apple", true};
constexpr CardCase a_for{"rm_a_for", "obj_a_for_apple", "snd_alpha_a", "snd_apple", false};
constexpr CardCase zucchini{"rm_z_for", "obj_z_for_Zucchini", "snd_alpha_z", "snd_zucchini", false};

class LetterForWord : public Room, public testing::WithParamInterface<CardCase> {
protected:
    void SetUp() override {
        enter(GetParam().room);
        // Points at an instance of the current room and does not own it, so it has to be fetched
        // again whenever a room is entered.
        card = &sim->only(GetParam().card);
    }
    // The card's own sounds, which are all that it says.
    std::vector<PlayedSound> said() const {
        std::vector<PlayedSound> out;
        for (const PlayedSound& s : sounds()) {
            if (s.name == GetParam().letter || s.name == "snd_for" || s.name == GetParam().word) {
                out.push_back(s);
            }
        }
        return out;
    }
    PlayedSound letter(int k) const { return heard(GetParam().letter, 1, k); }
    PlayedSound linking(int k) const { return heard("snd_for", 1, k); }
    PlayedSound word(int k) const { return heard(GetParam().word, 1, k); }
    // The press comes one frame before the release, so the test may have stepped no further than
    // frame k - 2 when it calls this.
    void tap_card(int k) { tap_at(k - 1, k, card->x, card->y); }

    const rt::Instance* card = nullptr;
};

TEST_P(LetterForWord, UntouchedSaysTheLetterForAndTheWord) {
    // Runs far past 88, so that a word said a second time would show up as well.
    step_to(400);
    EXPECT_EQ(said(), (std::vector<PlayedSound>{letter(8), linking(48), word(88)}));
}

struct ReleaseCase {
    int at;
    std::vector<int> words;  // frames of the word
};

// At 38 the linking step and the asked-for word fall due in one frame; the linking step
// runs first and moves the word to 88.
TEST_P(LetterForWord, AReleaseAsksForTheWordTenFramesLaterUnlessTheLinkingStepComesFirst) {
    // The linking step at 48 sets the word to 88 whatever was pending. A release at 37 has its
    // word out at 47, before that step, and 88 still follows. A release at 48 comes after the step
    // and replaces 88 with 58, as one at 85 does with 95. At 88 the word has just been said, so
    // the release adds another at 98.
    for (const ReleaseCase& r : std::vector<ReleaseCase>{{3, {13, 88}},
                                                         {20, {30, 88}},
                                                         {37, {47, 88}},
                                                         {38, {88}},
                                                         {39, {88}},
                                                         {45, {88}},
                                                         {47, {88}},
                                                         {48, {58}},
                                                         {60, {70}},
                                                         {85, {95}},
                                                         {88, {88, 98}},
                                                         {200, {88, 210}}}) {
        SCOPED_TRACE("release at " + std::to_string(r.at));
        // Enters the room anew for each case, so that its frames count from 0 again and no request
        // is left from the case before.
        enter(GetParam().room);
        card = &sim->only(GetParam().card);
        tap_card(r.at);
        step_to(300);
        std::vector<PlayedSound> expected{letter(8), linking(48)};
        for (int w : r.words) expected.push_back(word(w));
        // An early word belongs between the letter and the linking word, as 13 lies between 8 and
        // 48, while the sounds heard come in the order they were played.
        std::sort(expected.begin(), expected.end(),
                  [](const PlayedSound& a, const PlayedSound& b) { return a.frame < b.frame; });
        EXPECT_EQ(said(), expected);
    }
}

TEST_P(LetterForWord, QuickReleasesGiveOneWordAfterTheLast) {
    tap_card(100);
    // The first release set the word for 110; this one, 5 frames later, moves it to 115, so 110
    // stays silent.
    tap_card(105);
    step_to(300);
    EXPECT_EQ(said(), (std::vector<PlayedSound>{letter(8), linking(48), word(88), word(115)}));
}

TEST_P(LetterForWord, AReleaseWhileTheLetterPlaysStopsWhatItsSetStops) {
    // Stops at 18 because tap_card(20) presses in frame 19; the letter, begun at 8, is still
    // sounding.
    step_to(18);
    ASSERT_GT(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), 0);  // the letter
    tap_card(20);
    const auto stopped_all = sim->events("stopall");
    const auto stopped = sim->events("stop");
    if (GetParam().stops_all) {
        ASSERT_EQ(stopped_all.size(), 1u);
        EXPECT_EQ(stopped_all[0].frame, start + 20);
        EXPECT_EQ(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), 0);
    } else {
        EXPECT_TRUE(stopped_all.empty());
        // The stop is asked for although the word is not playing yet, so it silences nothing and
        // the letter goes on.
        ASSERT_EQ(stopped.size(), 1u);
        EXPECT_EQ(stopped[0].text, GetParam().word);
        EXPECT_EQ(rt::GameProbe::mixer(sim->game()).playing(sim->frame()),
                  1);  // the letter plays on
    }
}

TEST_P(LetterForWord, GrowsWhilePressedAndAPressSlidOffSaysNothing) {
    // Past the word at 88, so the three sounds are over and done, and anything said later would
    // come from the press.
    step_to(150);
    const double rest = card->xscale;
    press_at(151, card->x, card->y);
    EXPECT_DOUBLE_EQ(card->xscale, rest + 0.3);
    EXPECT_DOUBLE_EQ(card->yscale, rest + 0.3);
    sim->move(card->x, 40);  // off the card, clear of the close button
    sim->step();
    EXPECT_DOUBLE_EQ(card->xscale, rest);
    sim->release();
    step_to(250);
    // Still the letter, the linking word and the word of the untouched card; a release that
    // counted would have made it four.
    EXPECT_EQ(said().size(), 3u);
}

TEST_P(LetterForWord, APressElsewhereReleasedOverTheCardSaysTheWord) {
    // The press lands above the card, and the pointer is over it by the time of the release. Where
    // the press began does not matter for the word: release at 152, word at 162.
    press_at(150, card->x, 40);
    sim->move(card->x, card->y);
    sim->step();
    release_at(152);
    EXPECT_DOUBLE_EQ(card->xscale, 1.0);
    step_to(250);
    EXPECT_EQ(said().back(), word(162));
}

TEST_P(LetterForWord, LeavingTheRoomStopsWhatItsSetStops) {
    step_to(10);  // the letter plays
    // The room's end takes effect within this call, so the events are read without another step.
    sim->goto_room("rm_sub2");
    const auto stopped_all = sim->events("stopall");
    const auto stopped = sim->events("stop");
    if (GetParam().stops_all) {
        EXPECT_EQ(stopped_all.size(), 1u);
    } else {
        EXPECT_TRUE(stopped_all.empty());
        ASSERT_EQ(stopped.size(), 1u);
        EXPECT_EQ(stopped[0].text, GetParam().word);
        // The letter is carried over into the menu room and goes on sounding there.
        EXPECT_EQ(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, LetterForWord, testing::Values(phonics, a_for, zucchini),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             // The card names differ from set to set, which keeps the test names
                             // unique.
                             return std::string(info.param.card);
                         });

}  // namespace
