// The random picks of the quizzes, over many tries. The wrong cards of a question: each
// wrong slot is a uniform pick of its own among the item's wrong-card pool, so both show
// the same card about once in as many questions as the pool has cards, whichever slot the
// right card takes; the asked item's own wrong card never shows, nor ever a card of 100.
// The praise and try-again sounds: a uniform pick among the card kind's places.
#include <map>

#include "tests/quizzes/picture/quiz_fixture.h"

namespace {

using namespace quiz_test;

struct PickCase {
    const char* question;
    int pool;  // how many wrong cards it picks among
    const char* own_wrong;
};

class WrongPicks : public QuizRoom, public testing::WithParamInterface<PickCase> {};

TEST_P(WrongPicks, AreUniformAndIndependentPerSlot) {
    const PickCase& c = GetParam();
    open({{.type = c.question, .x = 960, .y = 200}});
    const int questions = 60 * c.pool;
    int equal = 0;
    std::map<std::pair<Slot, std::string>, int> shown;
    const Slot right = asked().right_slot;
    for (int i = 0; i < questions; ++i) {
        if (i > 0) enter(bench);
        step_to(5);
        std::vector<std::string> wrong;
        for (const Slot s : quizzes::slots) {
            if (s == right) continue;
            ASSERT_NE(card_in(s), nullptr);
            EXPECT_NE(picture_in(s), "spr_quiz_number_100");
            wrong.push_back(card_type_in(s));
            ++shown[{s, wrong.back()}];
        }
        ASSERT_EQ(wrong.size(), 2u);
        equal += wrong[0] == wrong[1];
        for (const std::string& w : wrong) ASSERT_NE(w, c.own_wrong);
    }
    // 60 equal pairs are expected; half the questions would be hundreds of times as many.
    EXPECT_GT(equal, 30);
    EXPECT_LT(equal, 100);
    // Each card shows in each wrong slot about 60 times.
    EXPECT_EQ(static_cast<int>(shown.size()), 2 * c.pool);
    for (const auto& [slot_and_card, times] : shown) {
        EXPECT_GT(times, 25) << slot_and_card.second;
        EXPECT_LT(times, 110) << slot_and_card.second;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, WrongPicks,
    testing::Values(PickCase{"obj_touch_01", 98, "obj_quiz_dump_01"},  // right in the middle
                    PickCase{"obj_touch_09", 98, "obj_quiz_dump_09"},  // on the left
                    PickCase{"obj_touch_06", 98, "obj_quiz_dump_06"},  // on the right
                    PickCase{"obj_touch_100", 99, ""},                 // all 99 to pick from
                    PickCase{"obj_quiz_alpha_touch_a", 25, "obj_quiz_alpha_dump_a"},
                    PickCase{"obj_touch_BANANA", 32, "obj_quiz_dump_banana"}),
    [](const auto& info) { return std::string(info.param.question); });

// A card kind's sound, picked anew at each answer: a room, the slot of the card answered
// (the right one or a wrong one), the places of the sound list it picks among, and the frames
// from the answer to the sound.
struct SoundPickCase {
    const char* name;
    const char* room;
    bool right;
    std::vector<int> places;
    int delay;
};

class SoundPicks : public QuizRoom, public testing::WithParamInterface<SoundPickCase> {};

TEST_P(SoundPicks, AreUniformAmongTheKindsPlacesAtPriorityOne) {
    const SoundPickCase& c = GetParam();
    enter(c.room);
    step_to(10);
    const rt::Instance& card = c.right ? right_card() : card_at(a_wrong_slot());
    const double x = card.xstart;
    const double y = card.ystart;
    std::map<std::string, int> count;
    for (const int p : c.places) count[sim->game().sound_at(p)->name] = 0;
    const int tries = 100 * static_cast<int>(count.size());
    // Answers less than 60 frames apart keep a right card in its room.
    for (int i = 0; i < tries; ++i) {
        const std::int64_t f = 50 + 8 * i;  // after the voice
        tap_at(f, f + 1, x, y);
        step_to(f + 1 + c.delay);
        const auto played = sim->sounds_since(start + f);
        ASSERT_EQ(played.size(), 1u) << "try " << i;
        EXPECT_EQ(played[0].priority, 1);
        ASSERT_TRUE(count.contains(played[0].name)) << played[0].name;
        ++count[played[0].name];
    }
    EXPECT_EQ(sim->room(), c.room);
    for (const auto& [sound, times] : count) {
        EXPECT_GT(times, 60) << sound;
        EXPECT_LT(times, 140) << sound;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundPicks,
    testing::Values(
        SoundPickCase{"spin_right_praise", "rm_Quiz_01", true, {3, 5, 4, 6, 7}, 0},
        SoundPickCase{"bob_right_praise", "rm_FV_quiz_01", true, {9, 3, 5, 13, 11, 12, 7}, 0},
        SoundPickCase{"bob_wrong_try_again", "rm_FV_quiz_01", false, {17, 15, 14, 16, 1}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
