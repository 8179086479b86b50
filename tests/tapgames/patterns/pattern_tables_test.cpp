// The two pattern tables keep every rule and spread of their puzzles, and each rule of the
// check fails on a small broken table: a row on its own for the row rules, the real table
// with one small change for the spread rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/tapgames/patterns/pattern_table_rules.h"

namespace {

using pattern_test::alphabet_row_problems;
using pattern_test::alphabet_table_problems;
using pattern_test::number_row_problems;
using pattern_test::number_table_problems;
using tapgames::PatternRow;
using tapgames::Slot;
using Names = std::vector<std::string>;
using Rows = std::vector<PatternRow>;

// Comparing with an empty list makes a failure print the names of the broken rules.
TEST(PatternTables, TheNumberTableKeepsEveryRule) {
    EXPECT_EQ(number_table_problems(tapgames::number_pattern_rows()), Names{});
}

TEST(PatternTables, TheAlphabetTableKeepsEveryRule) {
    EXPECT_EQ(alphabet_table_problems(tapgames::alphabet_pattern_rows()), Names{});
}

// The menu box opens row 1: a gentle start, the number or letter after the two shown.
TEST(PatternTables, RowOneAsksForTheThirdItem) {
    // Together with the gap on the right, a missing 3 means that the row shows 1 and 2.
    EXPECT_EQ(tapgames::number_pattern_rows().front().missing(), 3);
    EXPECT_EQ(tapgames::number_pattern_rows().front().gap, Slot::right);
    EXPECT_EQ(tapgames::alphabet_pattern_rows().front().missing(), 'c');
    EXPECT_EQ(tapgames::alphabet_pattern_rows().front().gap, Slot::right);
}

// The rule is the one name the check must return for the row. Number cases leave k at 0, as their
// check takes no row number.
struct RowCase {
    const char* rule;
    int k;  // the row's number in the alphabet table
    PatternRow row;
};

// Each row breaks one rule and keeps the others.
const RowCase number_rows[] = {
    {"gap in a top slot", 0, {5, static_cast<Slot>(3), {8, 9, 10}}},
    {"buttons differ", 0, {5, Slot::right, {7, 9, 9}}},
    {"one right button", 0, {5, Slot::right, {8, 9, 10}}},
    {"top row within 1 to 99", 0, {98, Slot::left, {98, 95, 94}}},
    {"buttons within 1 to 99", 0, {1, Slot::left, {1, 0, 4}}},
    {"no wrong button of the top row", 0, {5, Slot::right, {7, 6, 9}}},
};

// Each row is otherwise sound: 'c' with slot 3 makes 'f' the missing letter, so 'f' is among the
// buttons and only the gap is wrong. The row for k = 25 starts with 'y', where counting straight
// on from 'x' would lead, and so tests the return to 'a'. The character '{' comes right after 'z'
// in ASCII.
const RowCase alphabet_rows[] = {
    {"gap in a top slot", 3, {'c', static_cast<Slot>(3), {'f', 'g', 'h'}}},
    {"buttons differ", 3, {'c', Slot::right, {'e', 'g', 'g'}}},
    {"one right button", 3, {'c', Slot::right, {'f', 'g', 'h'}}},
    {"row k starts with its letter", 3, {'d', Slot::right, {'f', 'g', 'h'}}},
    {"row k starts with its letter", 25, {'y', Slot::left, {'y', 'v', 'w'}}},
    {"buttons are letters", 24, {'x', Slot::right, {'z', 'w', '{'}}},
};

class NumberRowRules : public testing::TestWithParam<RowCase> {};
TEST_P(NumberRowRules, ABrokenRowBreaksItsRuleAlone) {
    // The whole list is compared, so a row that also breaks a second rule fails here. That is why
    // the row starting at 98 has buttons 98, 95, 94: all are within 99 and the wrong ones lie
    // below the top row.
    EXPECT_EQ(number_row_problems(GetParam().row), Names{GetParam().rule});
}
// The cases get no names of their own, so a failing test is known by its index in the array,
// counted from 0.
INSTANTIATE_TEST_SUITE_P(Rows, NumberRowRules, testing::ValuesIn(number_rows));

class AlphabetRowRules : public testing::TestWithParam<RowCase> {};
TEST_P(AlphabetRowRules, ABrokenRowBreaksItsRuleAlone) {
    EXPECT_EQ(alphabet_row_problems(GetParam().row, GetParam().k), Names{GetParam().rule});
}
INSTANTIATE_TEST_SUITE_P(Rows, AlphabetRowRules, testing::ValuesIn(alphabet_rows));

// A spread rule and a small change of the real table that breaks it.
struct SpreadCase {
    const char* rule;
    // Works on the table in place. The std::function type lets lambdas of different types share
    // one array.
    std::function<void(Rows&)> change;
};

// The first wrong button of a row that lies `d` from its missing number.
int& wrong_at(Rows& rows, int d) {
    // Searches in table order and returns a reference into the rows, so a caller's += changes the
    // table itself.
    for (PatternRow& row : rows) {
        for (int& b : row.buttons) {
            if (b != row.missing() && b - row.missing() == d) return b;
        }
    }
    // Throwing makes a case fail openly when the table no longer has a wrong button at that
    // distance, instead of going on with an unchanged table.
    throw std::runtime_error("no wrong button at " + std::to_string(d));
}

void replace_button(Rows& rows, int item, int by) {
    // Replaces the item in every row, right buttons included, so it is left on no button at all.
    for (PatternRow& row : rows) std::replace(row.buttons.begin(), row.buttons.end(), item, by);
}

// Hides the other slot of a row of the same three items: its top row comes twice.
void hide_another_slot(PatternRow& row, Slot gap) {
    // Must be read before the gap changes, because the missing item depends on the gap. Moving the
    // gap of 1, 2, ? to the middle makes 2 the answer, and the button 3 then becomes 2, so the row
    // keeps a right button.
    const int right = row.missing();
    row.gap = gap;
    std::replace(row.buttons.begin(), row.buttons.end(), right, row.missing());
}

// The distance cases rely on small sums: -3 + 6 is 3, which moves one button from below to above
// yet stays within 3, while -3 - 1 is -4 and leaves that range. The cases that pick a row by index
// depend on the table's order, and a swap breaks its rule only if row 1's right button is one of
// the two swapped.
const SpreadCase number_spreads[] = {
    {"100 rows", [](Rows& r) { r.pop_back(); }},
    {"top rows differ", [](Rows& r) { r[1] = r[0]; }},
    {"question mark 30 left, 33 middle, 37 right",
     [](Rows& r) { hide_another_slot(r[0], Slot::middle); }},
    {"right button 28 left, 40 middle, 32 right",
     [](Rows& r) { std::swap(r[0].buttons[0], r[0].buttons[1]); }},
    {"right button under the question mark in 14 rows",
     [](Rows& r) { std::swap(r[0].buttons[1], r[0].buttons[2]); }},
    {"every button in 1 to 7 rows", [](Rows& r) { replace_button(r, 47, 48); }},
    {"every button in 1 to 7 rows",
     [](Rows& r) {
         // The comparison is used as an index: 1 when the first button is the right one, otherwise
         // 0, so a wrong button is overwritten. Rows 50 to 57 then put 5 in at least eight rows,
         // one over the limit.
         for (std::size_t k = 50; k < 58; ++k) r[k].buttons[r[k].buttons[0] == r[k].missing()] = 5;
     }},
    {"96 missing numbers, four in two rows",
     [](Rows& r) { hide_another_slot(r[1], Slot::middle); }},
    {"three numbers never shown", [](Rows& r) { hide_another_slot(r.back(), Slot::middle); }},
    {"wrong buttons 105 below, 95 above", [](Rows& r) { wrong_at(r, -3) += 6; }},
    {"138 wrong buttons within 3", [](Rows& r) { wrong_at(r, -3) -= 1; }},
    {"20 wrong buttons 10 away", [](Rows& r) { wrong_at(r, 10) += 1; }},
    {"farthest wrong button 55 below, none above 26", [](Rows& r) { wrong_at(r, -55) += 1; }},
    {"farthest wrong button 55 below, none above 26", [](Rows& r) { wrong_at(r, 26) += 1; }},
};

// Indexes count from 0, so r[24] is the second row starting with 'a' and r[23] is x, y, z, where a
// gap in the middle brings z into view. The shown-letter rule is broken both ways: 'a' in the
// first row adds a second such row, and 'k' in r[29], which is f, g, h, takes the only one away.
const SpreadCase alphabet_spreads[] = {
    {"40 rows", [](Rows& r) { r.pop_back(); }},
    {"top rows differ", [](Rows& r) { hide_another_slot(r[24], r[0].gap); }},
    {"repeated letters with other buttons", [](Rows& r) { r[24].buttons = r[0].buttons; }},
    {"question mark 13 left, 13 middle, 14 right",
     [](Rows& r) { hide_another_slot(r[5], Slot::left); }},
    {"right button 15 left, 15 middle, 10 right",
     [](Rows& r) { std::swap(r[0].buttons[0], r[0].buttons[1]); }},
    {"right button under the question mark in 10 rows",
     [](Rows& r) { std::swap(r[0].buttons[0], r[0].buttons[2]); }},
    {"every letter's button in a row", [](Rows& r) { replace_button(r, 'm', 'n'); }},
    {"22 missing letters, some in two rows and some in three",
     [](Rows& r) { hide_another_slot(r[12], Slot::left); }},
    {"one row offers a shown letter", [](Rows& r) { r[0].buttons[2] = 'a'; }},
    {"one row offers a shown letter", [](Rows& r) { r[29].buttons[2] = 'k'; }},
    {"z never shown", [](Rows& r) { hide_another_slot(r[23], Slot::middle); }},
};

class NumberSpreadRules : public testing::TestWithParam<SpreadCase> {};
TEST_P(NumberSpreadRules, ASmallChangeBreaksTheRule) {
    // Each case changes its own table, so no change carries over into the next case.
    Rows rows = tapgames::number_pattern_rows();
    GetParam().change(rows);
    // Contains, not equality, because one change can break several rules: with a row removed, the
    // question marks no longer add up to 100 either.
    EXPECT_THAT(number_table_problems(rows), testing::Contains(std::string(GetParam().rule)));
}
INSTANTIATE_TEST_SUITE_P(Spreads, NumberSpreadRules, testing::ValuesIn(number_spreads));

class AlphabetSpreadRules : public testing::TestWithParam<SpreadCase> {};
TEST_P(AlphabetSpreadRules, ASmallChangeBreaksTheRule) {
    Rows rows = tapgames::alphabet_pattern_rows();
    GetParam().change(rows);
    // Runs the row rules too, so names of broken row rules may stand beside the expected one.
    EXPECT_THAT(alphabet_table_problems(rows), testing::Contains(std::string(GetParam().rule)));
}
INSTANTIATE_TEST_SUITE_P(Spreads, AlphabetSpreadRules, testing::ValuesIn(alphabet_spreads));

}  // namespace
