// The matching table as built: every property its rooms rely on, against the table itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "matching/number_matching.h"

namespace {

using matching::matching_table;
using matching::MatchingRow;

// Which card each slot carries, left to right: "RML" means the left slot carries the right
// card's number, the middle slot the middle card's, the right slot the left card's.
std::string slot_order(const MatchingRow& row) {
    std::string order;
    for (const int slot : row.slots) {
        // The index of the card with this slot's number, or 3 if no card has it, which becomes a
        // question mark. Room 1 has cards 1, 2, 3 over slots 2, 3, 1: the indices are 1, 2, 0 and
        // the order reads MRL.
        const auto at = std::find(row.cards.begin(), row.cards.end(), slot) - row.cards.begin();
        order += at < 3 ? "LMR"[at] : '?';
    }
    return order;
}

// Room numbers, counted from 1, whose rows have the given order. They are taken from the position
// in the table, which OneRowPerRoomInOrder ties to the room names.
std::vector<int> rooms_in_order(const std::string& order) {
    std::vector<int> rooms;
    for (std::size_t i = 0; i < matching_table().size(); ++i) {
        if (slot_order(matching_table()[i]) == order) rooms.push_back(static_cast<int>(i) + 1);
    }
    return rooms;
}

// Other tests here turn an index into a room number by adding one, so a row out of place would
// make their results name the wrong rooms.
TEST(MatchingTable, OneRowPerRoomInOrder) {
    ASSERT_EQ(matching_table().size(), 50u);
    for (std::size_t i = 0; i < matching_table().size(); ++i) {
        EXPECT_EQ(matching_table()[i].room, "rmmatching" + std::to_string(i + 1));
    }
}

// A set drops duplicates, so size three means three different numbers, and equal sets mean the
// slots are a rearrangement of the cards. Each card therefore has exactly one slot in its room,
// and slot_order never yields a question mark.
TEST(MatchingTable, EveryRowHoldsThreeDifferentNumbersOnItsCardsAndItsSlots) {
    for (const MatchingRow& row : matching_table()) {
        const std::set<int> cards(row.cards.begin(), row.cards.end());
        const std::set<int> slots(row.slots.begin(), row.slots.end());
        EXPECT_EQ(cards.size(), 3u) << row.room;
        EXPECT_EQ(cards, slots) << row.room;
        EXPECT_GE(*cards.begin(), 1) << row.room;
        EXPECT_LE(*cards.rbegin(), 99) << row.room;
    }
}

struct OrderCase {
    const char* order;
    std::vector<int> rooms;
};
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.order;
}

class SlotOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SlotOrder, HoldsInExactlyTheseRooms) {
    EXPECT_EQ(rooms_in_order(GetParam().order), GetParam().rooms);
}

// The six cases are all the orders three slots can have, and their lists hold 17, 11, 8, 6, 5 and
// 3 rooms, 50 in total. Moving a row to another order therefore fails two cases: the one it left
// and the one it joined.
INSTANTIATE_TEST_SUITE_P(
    Orders, SlotOrder,
    testing::Values(OrderCase{"RML",
                              {3, 5, 14, 16, 18, 20, 24, 26, 31, 33, 35, 38, 39, 43, 45, 47, 50}},
                    OrderCase{"RLM", {4, 8, 13, 17, 22, 32, 37, 42, 44, 48, 49}},
                    OrderCase{"LRM", {6, 12, 19, 23, 34, 40, 41, 46}},
                    OrderCase{"LMR", {7, 9, 15, 27, 29, 36}}, OrderCase{"MRL", {1, 2, 11, 21, 28}},
                    OrderCase{"MLR", {10, 25, 30}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.order); });

// Follows from the order lists: LMR has three cards above their slots (6 rooms), RML, LRM and MLR
// have one (17 + 8 + 3 = 28), RLM and MRL none (11 + 5 = 16). Two is impossible, since the third
// card would then fit as well.
TEST(MatchingTable, CardsAboveTheirOwnSlots) {
    std::map<int, int> rooms_with;  // cards straight above their slot, to rooms
    for (const MatchingRow& row : matching_table()) {
        int above = 0;
        for (std::size_t i = 0; i < 3; ++i) above += row.cards[i] == row.slots[i];
        ++rooms_with[above];
    }
    EXPECT_EQ(rooms_with, (std::map<int, int>{{0, 16}, {1, 28}, {3, 6}}));
}

TEST(MatchingTable, UsesExactlyTheSixtyFiveNumbersOfTheCards) {
    const std::vector<int> expected{
        1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 25, 27, 28,
        29, 30, 32, 34, 35, 39, 40, 42, 43, 44, 45, 47, 48, 50, 51, 55, 56, 57, 60, 61, 63, 64,
        65, 66, 67, 68, 69, 74, 75, 76, 77, 82, 83, 86, 87, 90, 91, 92, 93, 94, 95, 97, 99};
    // The comparison covers order as well as content: the numbers come ascending and without
    // repeats.
    EXPECT_EQ(matching::card_numbers(), expected);
    std::vector<std::string> names;
    for (const auto& card : matching::matching_cards()) names.push_back(card.name);
    ASSERT_EQ(names.size(), 65u);
    EXPECT_EQ(names.front(), "obj_matching_top_01");
    // Index 9 holds card 11, not 10, because no row uses 10. The card list has gaps, so a number
    // cannot serve as an index into it.
    EXPECT_EQ(names[9], "obj_matching_top_11");
    EXPECT_EQ(names.back(), "obj_matching_top_99");
    for (const auto& card : matching::matching_cards()) {
        // The prefix before the digits is 17 characters long, and going through an integer drops
        // the leading zero: obj_matching_top_07 must aim at obj_matching_7.
        EXPECT_EQ(card.target, "obj_matching_" + std::to_string(std::stoi(card.name.substr(17))));
    }
}

TEST(MatchingTable, OneSetOfThreeComesTwice) {
    std::map<std::set<int>, std::vector<std::string>> sets;
    for (const MatchingRow& row : matching_table()) {
        // Keyed by the set of numbers, so rows with the same cards in another order would fall
        // together too. Fifty rows giving 49 sets leave room for just one pair.
        sets[{row.cards.begin(), row.cards.end()}].push_back(row.room);
    }
    EXPECT_EQ(sets.size(), 49u);
    const auto twice = sets.find({7, 77, 97});
    ASSERT_NE(twice, sets.end());
    EXPECT_EQ(twice->second, (std::vector<std::string>{"rmmatching12", "rmmatching50"}));
    const auto& rows = matching_table();
    // Index 11 is room 12 and index 49 is room 50. Their cards agree in order too, so the two
    // rooms differ in their slots alone.
    EXPECT_EQ(rows[11].cards, rows[49].cards);
    EXPECT_EQ(rows[11].slots, (std::array<int, 3>{7, 97, 77}));
    EXPECT_EQ(rows[49].slots, (std::array<int, 3>{97, 77, 7}));
}

TEST(MatchingTable, RoomsEachNumberComesIn) {
    std::map<int, int> rooms_of;
    int cards = 0;
    int slots = 0;
    for (const MatchingRow& row : matching_table()) {
        // Counting cards counts rooms, since no row has the same number twice.
        for (const int n : row.cards) ++rooms_of[n], ++cards;
        slots += static_cast<int>(row.slots.size());
    }
    EXPECT_EQ(cards, 150);
    EXPECT_EQ(slots, 150);
    // From the number of rooms to the numbers that come in that many; those that come once are
    // left out and counted below. The sum agrees with the cards: 12 + 15 + 36 + 27 + 36, plus 24
    // single ones, is 150.
    const std::map<int, std::vector<int>> by_count{
        {6, {7, 19}},
        {5, {4, 16, 66}},
        {4, {6, 8, 17, 44, 64, 67, 69, 77, 92}},
        {3, {2, 3, 9, 43, 65, 74, 75, 93, 97}},
        {2, {5, 14, 15, 18, 22, 29, 35, 40, 42, 45, 47, 51, 68, 82, 91, 94, 95, 99}},
    };
    int counted = 0;
    for (const auto& [count, numbers] : by_count) {
        for (const int n : numbers) {
            EXPECT_EQ(rooms_of[n], count) << n;
            ++counted;
        }
    }
    int once = 0;
    for (const auto& [n, count] : rooms_of) once += count == 1;
    EXPECT_EQ(once, 24);
    // Listed and single numbers together make up the 65 on the cards, so a number missing from the
    // lists above would be noticed.
    EXPECT_EQ(counted + once, 65);
}

// Unlike the cards, these two lists have no gaps and cover 1 to 99, including numbers such as 10
// that no row uses.
TEST(MatchingTable, EveryNumberHasASlotAndAFilledSlotWhichSaysIt) {
    const auto& slots = matching::number_slots();
    const auto& filled = matching::filled_slots();
    ASSERT_EQ(slots.size(), 99u);
    ASSERT_EQ(filled.size(), 99u);
    struct Names {
        int n;
        const char* slot;
        const char* filled;
        const char* voice;
    };
    for (const Names& c :
         {Names{1, "obj_matching_1", "obj_matching_dump_01", "snd_numbers_01"},
          Names{7, "obj_matching_7", "obj_matching_dump_07", "snd_numbers_07"},
          Names{10, "obj_matching_10", "obj_matching_dump_10", "snd_numbers_10"},
          Names{99, "obj_matching_99", "obj_matching_dump_99", "snd_numbers_99"}}) {
        // Number n sits at index n - 1 in both lists, so 7 is at index 6. Slot names carry the
        // plain number, while filled slots and voices pad it to two digits.
        const auto i = static_cast<std::size_t>(c.n - 1);
        EXPECT_EQ(slots[i].name, c.slot);
        EXPECT_EQ(slots[i].filled, c.filled);
        EXPECT_EQ(filled[i].name, c.filled);
        EXPECT_EQ(filled[i].voice, c.voice);
    }
}

}  // namespace
