/*
 * Holds the number matching rooms as one static table, which the other functions here read.
 * card_numbers reduces it to the numbers that need a card type, while matching_row finds the row
 * by which one room is laid out. A new row therefore brings its card types with it, but its
 * numbers must lie from 1 to 99, since slots and filled slots are made only for those.
 */
#include <set>

#include "matching/number_matching.h"

namespace matching {

// One row per room of the chain: the cards from left to right, then the slots from left
// to right. Most rooms put the slots in another order than the cards.
const std::vector<MatchingRow>& matching_table() {
    // Each row's slots hold the same three different numbers as its cards, so every card has its
    // slot in the room. In rmmatching1, card 1 stands in the left column and its slot, third in
    // {2, 3, 1}, in the right one.
    static const std::vector<MatchingRow> table{
        // clang-format off
        {"rmmatching1",  {1, 2, 3},    {2, 3, 1}},
        {"rmmatching2",  {5, 7, 4},    {7, 4, 5}},
        {"rmmatching3",  {8, 3, 4},    {4, 3, 8}},
        {"rmmatching4",  {17, 16, 82}, {82, 17, 16}},
        {"rmmatching5",  {77, 42, 35}, {35, 42, 77}},
        {"rmmatching6",  {74, 92, 43}, {74, 43, 92}},
        {"rmmatching7",  {68, 95, 22}, {68, 95, 22}},
        {"rmmatching8",  {29, 74, 25}, {25, 29, 74}},
        {"rmmatching9",  {40, 30, 20}, {40, 30, 20}},
        {"rmmatching10", {75, 95, 45}, {95, 75, 45}},
        {"rmmatching11", {99, 39, 48}, {39, 48, 99}},
        {"rmmatching12", {7, 77, 97},  {7, 97, 77}},
        {"rmmatching13", {66, 65, 64}, {64, 66, 65}},
        {"rmmatching14", {92, 42, 2},  {2, 42, 92}},
        {"rmmatching15", {32, 43, 64}, {32, 43, 64}},
        {"rmmatching16", {4, 7, 18},   {18, 7, 4}},
        {"rmmatching17", {94, 67, 28}, {28, 94, 67}},
        {"rmmatching18", {2, 3, 7},    {7, 3, 2}},
        {"rmmatching19", {15, 16, 92}, {15, 92, 16}},
        {"rmmatching20", {67, 44, 69}, {69, 44, 67}},
        {"rmmatching21", {4, 6, 66},   {6, 66, 4}},
        {"rmmatching22", {44, 69, 97}, {97, 44, 69}},
        {"rmmatching23", {17, 56, 69}, {17, 69, 56}},
        {"rmmatching24", {9, 19, 99},  {99, 19, 9}},
        {"rmmatching25", {16, 86, 87}, {86, 16, 87}},
        {"rmmatching26", {93, 57, 82}, {82, 57, 93}},
        {"rmmatching27", {67, 17, 27}, {67, 17, 27}},
        {"rmmatching28", {47, 91, 61}, {91, 61, 47}},
        {"rmmatching29", {74, 66, 19}, {74, 66, 19}},
        {"rmmatching30", {55, 75, 15}, {75, 55, 15}},
        {"rmmatching31", {4, 6, 8},    {8, 6, 4}},
        {"rmmatching32", {19, 94, 69}, {69, 19, 94}},
        {"rmmatching33", {18, 16, 44}, {44, 16, 18}},
        {"rmmatching34", {83, 34, 51}, {83, 51, 34}},
        {"rmmatching35", {90, 60, 40}, {40, 60, 90}},
        {"rmmatching36", {6, 66, 67},  {6, 66, 67}},
        {"rmmatching37", {65, 92, 22}, {22, 65, 92}},
        {"rmmatching38", {91, 51, 11}, {11, 51, 91}},
        {"rmmatching39", {29, 19, 9},  {9, 19, 29}},
        {"rmmatching40", {45, 5, 19},  {45, 19, 5}},
        {"rmmatching41", {7, 8, 9},    {7, 9, 8}},
        {"rmmatching42", {64, 77, 43}, {43, 64, 77}},
        {"rmmatching43", {68, 76, 19}, {19, 76, 68}},
        {"rmmatching44", {6, 8, 13},   {13, 6, 8}},
        {"rmmatching45", {63, 93, 17}, {17, 93, 63}},
        {"rmmatching46", {14, 65, 35}, {14, 35, 65}},
        {"rmmatching47", {93, 64, 14}, {14, 64, 93}},
        {"rmmatching48", {50, 16, 44}, {44, 50, 16}},
        {"rmmatching49", {66, 75, 47}, {47, 66, 75}},
        {"rmmatching50", {7, 77, 97},  {97, 77, 7}},
        // clang-format on
    };
    return table;
}

std::vector<int> card_numbers() {
    // The set drops repeats and sorts: 7 stands in rmmatching2, rmmatching12 and other rows, yet
    // gives one entry, so matching_cards makes one member for it.
    std::set<int> numbers;
    for (const MatchingRow& row : matching_table())
        numbers.insert(row.cards.begin(), row.cards.end());
    return {numbers.begin(), numbers.end()};
}

// The pointer leads into the static table, so it stays valid after the call. Names are compared
// whole: rmmatching1 does not match rmmatching10.
const MatchingRow* matching_row(std::string_view room) {
    for (const MatchingRow& row : matching_table()) {
        if (row.room == room) return &row;
    }
    return nullptr;
}

}  // namespace matching
