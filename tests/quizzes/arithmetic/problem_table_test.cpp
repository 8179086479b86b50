// The problem table keeps every rule, and the check of each rule catches a table that
// breaks it.
#include "quizzes/arithmetic/problem_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "tests/quizzes/arithmetic/problem_rules.h"

namespace {

using arithmetic_test::Fault;
using arithmetic_test::Rule;
using quizzes::ProblemRow;
using quizzes::right;
using quizzes::Sign;
using quizzes::wrong;
using Table = std::vector<ProblemRow>;

// Puts each fault on its own line, for the message of a failed expectation.
std::string described(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& f : faults) text += "\n  " + f.what;
    return text;
}

// The broken cases below lean on this test: if the real table already broke a rule, the case for
// that rule would pass without its change doing anything.
TEST(ProblemTable, KeepsEveryRule) {
    const std::vector<Fault> faults =
        arithmetic_test::problem_table_faults(quizzes::problem_table());
    EXPECT_TRUE(faults.empty()) << described(faults);
}

TEST(ProblemTable, EachRoomOfTheChainHasItsRowAndNoOtherRoomHasOne) {
    const Table& table = quizzes::problem_table();
    for (int n = 1; n <= 82; ++n) {
        // Compares addresses, so the lookup has to return the table's own row; an equal copy would
        // fail.
        EXPECT_EQ(quizzes::problem_of_room("rmmaths" + std::to_string(n)),
                  &table[static_cast<std::size_t>(n - 1)]);
    }
    // The numbers just outside 1 to 82, a leading zero, no number at all, a letter after the
    // number, and rooms of other kinds.
    for (const char* room :
         {"rmmaths0", "rmmaths83", "rmmaths01", "rmmaths", "rmmaths1x", "rmsequence1", "rm_sub1"}) {
        EXPECT_EQ(quizzes::problem_of_room(room), nullptr) << room;
    }
}

// rmmaths1, where every visit begins, is a gentle first addition.
TEST(ProblemTable, TheEntryRoomHoldsTheFirstAddition) {
    const ProblemRow& first = *quizzes::problem_of_room("rmmaths1");
    EXPECT_EQ(first.sign, Sign::plus);
    // The cases that change row 0 count on this result: wrong(3) is a wrong card equal to it, and
    // right(4) a right card that differs from it. A new first problem means new values there.
    EXPECT_EQ(arithmetic_test::result_of(first), 3);
}

// One small change to the real table, and the rule it breaks.
struct Broken {
    const char* name;
    std::function<void(Table&)> change;
    // The rule that must be among the faults; the change may break others too.
    Rule rule;
};

// Row k of the table (from 0), room k + 1.
ProblemRow& row(Table& t, std::size_t k) {
    return t[k];
}

// The slot of the right card, moved to the slot of the card that stood in `to`.
void move_right_card(ProblemRow& r, std::size_t to) {
    // The swap puts the card from `to` into the old slot of the right card, so the row keeps its
    // three cards. When the right card moves to a later slot, the loop meets it again there and
    // swaps it with itself, which changes nothing.
    for (auto& a : r.answers) {
        if (a.right) std::swap(a, r.answers[to]);
    }
}

// Built once, on the first call, and then shared.
const std::vector<Broken>& broken_tables() {
    static const std::vector<Broken> cases{
        {"a_missing_row", [](Table& t) { t.pop_back(); }, Rule::row_count},
        {"a_shifted_run",
         // The last addition and the first subtraction change rooms: the subtractions begin
         // a room late.
         [](Table& t) { std::swap(row(t, 19), row(t, 20)); }, Rule::runs},
        {"an_operand_past_its_span",
         [](Table& t) {
             // The second operand 9 is past the additions' 8. The sum 18 is past their results'
             // span as well.
             row(t, 0) = {9, Sign::plus, 9, {wrong(4), wrong(2), right(18)}};
         },
         Rule::operands},
        {"a_subtraction_below_zero",
         [](Table& t) {
             // Both operands lie within their spans, so this reaches the separate check that a
             // subtraction takes away no more than it has.
             row(t, 20) = {2, Sign::minus, 5, {wrong(7), wrong(2), right(3)}};
         },
         Rule::operands},
        {"a_division_with_a_remainder",
         [](Table& t) {
             row(t, 62) = {7, Sign::divided_by, 2, {right(3), wrong(8), wrong(5)}};
         },
         Rule::operands},
        {"a_result_past_its_span",
         [](Table& t) {
             // 9 and 1 are allowed operands, but 9 - 1 = 8 is past the highest result, 7.
             row(t, 20) = {9, Sign::minus, 1, {wrong(7), wrong(2), right(8)}};
         },
         Rule::results},
        {"the_products_out_of_order", [](Table& t) { std::swap(row(t, 40), row(t, 41)); },
         Rule::multiplication_list},
        {"two_right_cards", [](Table& t) { row(t, 0).answers[0] = right(4); }, Rule::one_right},
        {"a_right_card_of_another_value", [](Table& t) { row(t, 0).answers[2] = right(4); },
         Rule::one_right},
        {"no_right_card", [](Table& t) { row(t, 0).answers[2] = wrong(5); }, Rule::one_right},
        {"a_wrong_value_equal_to_the_result", [](Table& t) { row(t, 0).answers[0] = wrong(3); },
         Rule::wrong_values},
        {"a_wrong_0", [](Table& t) { row(t, 0).answers[0] = wrong(0); }, Rule::wrong_values},
        {"two_wrong_cards_alike", [](Table& t) { row(t, 0).answers[0] = wrong(2); },
         Rule::wrong_values},
        {"a_repeated_problem", [](Table& t) { row(t, 1) = row(t, 0); }, Rule::repeated_problem},
        {"a_fourth_row_n_minus_n",
         [](Table& t) {
             // Replaces the first subtraction, which must not be an n - n row itself, or the count
             // would stay at three.
             row(t, 20) = {3, Sign::minus, 3, {wrong(6), wrong(3), right(0)}};
         },
         Rule::zero_rows},
        {"no_wrong_card_10",
         [](Table& t) {
             // Turns every wrong 10 into a 9 and leaves the right 10s alone, so only the wrong
             // card goes missing from the set.
             for (ProblemRow& r : t) {
                 for (auto& a : r.answers) {
                     if (!a.right && a.value == 10) a.value = 9;
                 }
             }
         },
         Rule::every_card},
        {"a_right_card_moved", [](Table& t) { move_right_card(row(t, 0), 0); }, Rule::right_slots},
        {"a_wrong_value_moved_away", [](Table& t) { row(t, 0).answers[0] = wrong(10); },
         Rule::distances},
        {"right_slots_in_a_cycle",
         // Top, middle, bottom, over and over: the counts break too.
         [](Table& t) {
             // Gives slots 0, 1, 2, 0, 1, 2 and so on, which check_cycles finds at length 3 from
             // the first room. The counts become 28, 27 and 27.
             for (std::size_t k = 0; k < t.size(); ++k) move_right_card(row(t, k), k % 3);
         },
         Rule::no_cycle},
        {"the_additions_sorted",
         [](Table& t) {
             // Sorts the 20 additions only. How equal first operands end up among themselves
             // doesn't matter, since ties still count as sorted.
             std::sort(t.begin(), t.begin() + 20,
                       [](const ProblemRow& a, const ProblemRow& b) { return a.first < b.first; });
         },
         Rule::no_order},
    };
    return cases;
}

class BrokenTable : public testing::TestWithParam<Broken> {};

TEST_P(BrokenTable, BreaksItsRule) {
    // A copy, so that one case's change doesn't reach the real table or the next case.
    Table table = quizzes::problem_table();
    GetParam().change(table);
    const std::vector<Fault> faults = arithmetic_test::problem_table_faults(table);
    // Asks only that the named rule is among the faults, as one change often breaks several.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const Fault& f) {
        return f.rule == GetParam().rule;
    })) << described(faults);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTable, testing::ValuesIn(broken_tables()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
