// Pages every chain of number learning, spelling, tracing, the a-for cards and the shape
// examples from its entry room to its last room and back, then leaves it; the harness
// fails the test on any request for a room that does not exist.
#include <gtest/gtest.h>

#include "cards/letter_for_word_card.h"
#include "tests/harness/sim.h"

namespace {

// One chain in page order. The first room must lack the previous button and the last room the next
// button; leads_to is the room that way_back opens from the first page.
struct ChainCase {
    const char* name;
    std::vector<std::string> rooms;
    const char* next;
    const char* previous;
    const char* way_back;
    const char* leads_to;
};

// Both ends are included. With two_digits, 7 becomes "07" while 10 and 100 stay as they are;
// without it, 7 stays "7".
std::vector<std::string> numbered(const std::string& prefix, int first, int last, bool two_digits) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) {
        out.push_back(prefix + (two_digits && n < 10 ? "0" : "") + std::to_string(n));
    }
    return out;
}

// Gives 26 names, the letter standing between the two parts: "rm_" and "_for" make "rm_a_for" to
// "rm_z_for".
std::vector<std::string> lettered(const std::string& prefix, const std::string& suffix) {
    std::vector<std::string> out;
    for (char c = 'a'; c <= 'z'; ++c) out.push_back(prefix + c + suffix);
    return out;
}

std::vector<ChainCase> chains() {
    // Number tracing starts at 0 and is not padded, so it has 101 rooms. The two tracing chains
    // share their page buttons but have their own way back and menu.
    return {
        {"learning", numbered("rm_numbers_", 1, 100, true), "obj_numbers_next_btn",
         "obj_numbers_previous_btn", "obj_Numbers_close", "rm_sub1"},
        {"spelling", numbered("rm_spellings_", 1, 100, true), "obj_num_spell_next",
         "obj_num_spell_previous", "obj_Numbers_close", "rm_sub1"},
        {"number_tracing", numbered("rm_tracing_num_", 0, 100, false), "obj_numbers_next_btn",
         "obj_numbers_previous_btn", "obj_numbers_tracing_back", "rm_sub1"},
        {"letter_tracing", lettered("rm_tracing_alpha_", ""), "obj_numbers_next_btn",
         "obj_numbers_previous_btn", "obj_alphabet_tracing_back", "rm_sub2"},
        {"a_for", lettered("rm_", "_for"), "obj_numbers_next_btn", "obj_numbers_previous_btn",
         "obj_FV_close", "rm_sub5"},
        {"shape_examples", numbered("rm_shapes_example_", 1, 8, true), "obj_shapes_learn_next",
         "obj_shapes_learn_previous", "obj_shapes_close", "rm_sub4"},
    };
}

class Walk : public testing::TestWithParam<ChainCase> {
protected:
    // Taps the button and runs until the room has changed (a press button acts 4 frames
    // after the release).
    void press(const char* type) {
        const rt::Instance* button = sim.first(type);
        // A failure here ends only this helper. The caller's check of the room name then stops the
        // test.
        ASSERT_NE(button, nullptr) << type << " in " << sim.room();
        // Copied before the tap, since the loop below compares it with the room of later frames.
        const std::string from = sim.room();
        sim.tap(button->x, button->y);
        // Ends on the first frame in the new room, so the next page is looked at as soon as it
        // opens. If nothing happens in 30 frames it returns quietly, and the caller's room check
        // reports it.
        for (int i = 0; i < 30 && sim.room() == from; ++i) sim.step();
    }

    harness::Sim sim;
};

TEST_P(Walk, PagesTheChainBothWaysAndLeavesIt) {
    const ChainCase& c = GetParam();
    sim.goto_room(c.rooms.front());
    for (std::size_t i = 0; i < c.rooms.size(); ++i) {
        ASSERT_EQ(sim.room(), c.rooms[i]);
        // Compares presence with position: on the first page the button must be absent, on every
        // later page present. The next line does the same for the last page.
        EXPECT_EQ(sim.first(c.previous) != nullptr, i > 0) << sim.room();
        EXPECT_EQ(sim.first(c.next) != nullptr, i + 1 < c.rooms.size()) << sim.room();
        EXPECT_NE(sim.first(c.way_back), nullptr) << sim.room();
        if (i + 1 < c.rooms.size()) press(c.next);
    }
    // The index is unsigned, so the loop stops at 1 and reads i - 1. It ends in the first room,
    // from which the way back is then taken.
    for (std::size_t i = c.rooms.size() - 1; i > 0; --i) {
        press(c.previous);
        ASSERT_EQ(sim.room(), c.rooms[i - 1]);
    }
    const rt::Instance& back = sim.only(c.way_back);
    sim.tap(back.x, back.y);
    sim.step(25);
    EXPECT_EQ(sim.room(), c.leads_to);
}

INSTANTIATE_TEST_SUITE_P(Chains, Walk, testing::ValuesIn(chains()),
                         [](const testing::TestParamInfo<ChainCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(PhonicsRooms, EachHoldsTheWordCardOfItsLetter) {
    harness::Sim sim;
    for (const cards::LetterForWordMember& card : cards::phonics_word_cards()) {
        // Goes straight to each room by name, without buttons, so a missing link between rooms
        // does not show here.
        sim.goto_room(std::string("rm_phonics_") + card.letter);
        EXPECT_EQ(sim.all(card.name).size(), 1u) << sim.room();
        EXPECT_EQ(sim.all(std::string("obj_phonics_") + card.letter).size(), 1u);
    }
}

}  // namespace
