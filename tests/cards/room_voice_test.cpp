/*
 * Checks when a number or letter room says its own name, and what taps do to that voice. The room
 * tests enter a room, step it to a chosen frame and usually compare the whole list of sounds
 * heard, so an extra or missing saying fails them. Frames given to heard() count from the moment
 * the room was entered. The name lookup, room_voice_sound(), is tested on its own without a
 * running room. The later tests cover how a press or release delays, stops, repeats or drops the
 * voice, which differs between tracing, learning and spelling rooms.
 */
#include <gtest/gtest.h>

#include "cards/number_chains.h"
#include "tests/harness/room_test.h"

namespace {

using harness::PlayedSound;
using Room = harness::RoomTest;

struct VoiceCase {
    const char* room;
    const char* sound;
    int priority;
    // Room frame on which the voice starts: 15 in the tracing rows, 10 in the learning and
    // spelling rows.
    int frame;
};

// What each room says on its own, and when; the spelling rooms' number tile, which says
// the number again as it grows in, comes later than these 20 frames.
class RoomVoices : public Room, public testing::WithParamInterface<VoiceCase> {};

// Comparing the full list proves the "once" as well as the frame: a repeat or a stray sound would
// add an entry.
TEST_P(RoomVoices, SayTheirRoomsNumberOrLetterOnce) {
    const VoiceCase c = GetParam();
    enter(c.room);
    step_to(20);
    EXPECT_EQ(sounds(), std::vector<PlayedSound>{heard(c.sound, c.priority, c.frame)});
}

// The room becomes the test's name, which googletest wants unique, so a room can have only one row
// in the table.
std::string room_of(const testing::TestParamInfo<VoiceCase>& info) {
    return info.param.room;
}

INSTANTIATE_TEST_SUITE_P(Table, RoomVoices,
                         testing::Values(VoiceCase{"rm_tracing_num_0", "snd_numbers_00", 0, 15},
                                         VoiceCase{"rm_tracing_num_5", "snd_numbers_05", 0, 15},
                                         VoiceCase{"rm_tracing_num_7", "snd_numbers_07", 0, 15},
                                         VoiceCase{"rm_tracing_num_9", "snd_numbers_09", 0, 15},
                                         VoiceCase{"rm_tracing_num_10", "snd_numbers_10", 0, 15},
                                         VoiceCase{"rm_tracing_num_100", "snd_numbers_100", 0, 15},
                                         VoiceCase{"rm_numbers_01", "snd_numbers_01", 0, 10},
                                         VoiceCase{"rm_numbers_05", "snd_numbers_05", 0, 10},
                                         VoiceCase{"rm_numbers_09", "snd_numbers_09", 0, 10},
                                         VoiceCase{"rm_numbers_10", "snd_numbers_10", 0, 10},
                                         VoiceCase{"rm_numbers_100", "snd_numbers_100", 0, 10},
                                         VoiceCase{"rm_spellings_01", "snd_numbers_01", 1, 10},
                                         VoiceCase{"rm_spellings_05", "snd_numbers_05", 1, 10},
                                         VoiceCase{"rm_spellings_100", "snd_numbers_100", 1, 10},
                                         VoiceCase{"rm_tracing_alpha_a", "snd_alpha_a", 0, 15},
                                         VoiceCase{"rm_tracing_alpha_q", "snd_alpha_q", 0, 15},
                                         VoiceCase{"rm_tracing_alpha_z", "snd_alpha_z", 0, 15}),
                         room_of);

// Every row of the three tables, and names that only look like rooms of a chain.
TEST(RoomVoiceTables, EveryRoomSaysItsOwnNumberAndNoOtherRoomHasARow) {
    for (int n = 0; n <= 100; ++n) {
        // Pads to two digits: 7 gives "07", 100 stays as it is. Sounds, learning rooms and
        // spelling rooms use the padded form, tracing rooms the bare number.
        const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
        const std::string sound = "snd_numbers_" + two;
        EXPECT_EQ(cards::room_voice_sound(cards::number_tracing_chain,
                                          "rm_tracing_num_" + std::to_string(n)),
                  sound);
        // Only the tracing chain has a room for 0; the other two start at 1, and "rm_numbers_00"
        // is refused below.
        if (n == 0) continue;
        EXPECT_EQ(cards::room_voice_sound(cards::number_learning_chain, "rm_numbers_" + two),
                  sound);
        EXPECT_EQ(cards::room_voice_sound(cards::number_spelling_chain, "rm_spellings_" + two),
                  sound);
    }
    // Missing padding, numbers outside 1 to 100, no digits, trailing text and a foreign prefix
    // must give no sound rather than a near match.
    for (const char* room : {"rm_numbers_1", "rm_numbers_00", "rm_numbers_101", "rm_numbers_",
                             "rm_numbers_5x", "rm_spellings_0", "rm_main"}) {
        EXPECT_EQ(cards::room_voice_sound(cards::number_learning_chain, room), std::nullopt)
            << room;
    }
    for (const char* room : {"rm_tracing_num_07", "rm_tracing_num_101", "rm_tracing_num_-1"}) {
        EXPECT_EQ(cards::room_voice_sound(cards::number_tracing_chain, room), std::nullopt) << room;
    }
}

// A spot of the learning room's backdrop away from the numeral and the buttons.
constexpr double bare_x = 600;
constexpr double bare_y = 950;

// The voice, due on frame 10, now waits ten frames from the release: 5 + 10 = 15. Running on to 40
// would show a leftover saying.
TEST_F(Room, AReleaseOnTheLearningBackdropBeforeTheVoiceMovesIt) {
    enter("rm_numbers_05");
    tap_at(4, 5, bare_x, bare_y);
    step_to(40);
    EXPECT_EQ(sounds(), std::vector<PlayedSound>{heard("snd_numbers_05", 0, 15)});
}

TEST_F(Room, APressOnTheLearningBackdropStopsEverySoundAndTheReleaseSaysItAgain) {
    enter("rm_numbers_42");
    press_at(20, bare_x, bare_y);  // the number still plays
    EXPECT_EQ(stops_since(20), 1);
    EXPECT_EQ(rt::GameProbe::mixer(sim->game()).playing(sim->frame()), 0);
    step_to(60);
    EXPECT_EQ(sounds().size(), 1u);  // held: nothing is said
    // The countdown runs from the release, not the press, so the number comes again on 61 + 10 =
    // 71.
    release_at(61);
    step_to(80);
    EXPECT_EQ(sounds().back(), heard("snd_numbers_42", 0, 71));
    EXPECT_EQ(stops_since(21), 0);  // the release itself stops nothing
}

TEST_F(Room, ReleasesOnTheSpellingCardRestartTheCountdownAndStopNothing) {
    enter("rm_spellings_05");
    const rt::Instance& card = sim->only("obj_num_spelling_mask");
    // Each release starts the ten frames afresh: the sayings due on 10, 12 and 16 fall away and
    // only 10 + 10 = 20 is left.
    for (int k : {2, 6, 10}) tap_at(k - 1, k, card.x + 250, card.y);
    // Ends just short of frame 27, where the number tile says the same number.
    step_to(26);
    EXPECT_EQ(sounds(), std::vector<PlayedSound>{heard("snd_numbers_05", 1, 20)});
    EXPECT_EQ(stops_since(0), 0);
}

TEST_F(Room, AReleaseOnTheSpellingCardSaysTheNumberOverTheCopyStillPlaying) {
    enter("rm_spellings_05");
    const rt::Instance& card = sim->only("obj_num_spelling_mask");
    // The voice has already spoken on frame 10, so this release brings a second saying on 22
    // without cutting the first; a press on the learning backdrop would have stopped it.
    tap_at(11, 12, card.x + 250, card.y);
    step_to(22);
    EXPECT_EQ(
        sounds_named("snd_numbers_05"),
        (std::vector<PlayedSound>{heard("snd_numbers_05", 1, 10), heard("snd_numbers_05", 1, 22)}));
    EXPECT_EQ(stops_since(0), 0);
}

TEST_F(Room, PagingOnBeforeTheVoiceComesDropsItAndTheNextRoomSaysItsOwn) {
    enter("rm_numbers_05");
    tap_at(19, 20, bare_x, bare_y);  // due at 30
    const rt::Instance& next = sim->only("obj_numbers_next_btn");
    tap_at(24, 25, next.x, next.y);  // on the backdrop too: due at 35, but the room changes at 29
    step_to(29);
    ASSERT_EQ(sim->room(), "rm_numbers_06");
    // The button changed the room, not enter(), so the expected frame is built from this absolute
    // one instead of through heard().
    const std::int64_t changed = sim->frame();
    sim->step(20);
    const std::vector<PlayedSound> expected{{"snd_numbers_06", 0, changed + 10}};
    // The window opens after the old room's saying on its frame 10 and ends 20 frames past the
    // change, so the dropped sayings due on 30 and 35 would show up here.
    EXPECT_EQ(sim->sounds_since(changed - 10), expected);
}

TEST_F(Room, ATapOnATracingAnnouncerDoesNothing) {
    enter("rm_tracing_num_3");
    const rt::Instance& announcer = sim->only("obj_numbers_tracing_audio");
    tap_at(4, 5, announcer.x, announcer.y);
    // Runs far past frame 15 to show that the tap neither delays the voice nor brings a second
    // saying.
    step_to(200);
    EXPECT_EQ(sounds(), std::vector<PlayedSound>{heard("snd_numbers_03", 0, 15)});
}

TEST_F(Room, EveryVisitSaysTheNumberAgain) {
    enter("rm_tracing_num_3");
    step_to(30);
    enter("rm_tracing_num_3");
    step_to(30);
    // One entry although both visits spoke: sounds() and heard() count from the latest enter().
    EXPECT_EQ(sounds(), std::vector<PlayedSound>{heard("snd_numbers_03", 0, 15)});
}

}  // namespace
