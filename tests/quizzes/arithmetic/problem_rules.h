#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quizzes/arithmetic/problem_table.h"

namespace arithmetic_test {

// The rules that every problem table keeps, each checked on its own.
enum class Rule {
    row_count,            // one row for each of the 82 rooms
    runs,                 // each room's operation is its run's
    operands,             // each run's operand ranges; a subtraction's second no larger, a
                          // division's second dividing the first
    results,              // each run's results, whole numbers from 0 to 10
    multiplication_list,  // the fixed multiplication list, in order
    one_right,            // exactly one right card per row, showing the result
    wrong_values,         // two wrong cards of values 1 to 10, distinct, not the result
    repeated_problem,     // no problem stands in two rows
    zero_rows,            // exactly three rows n - n, all subtractions
    every_card,           // every right card type and every wrong card type but 0 stands somewhere
    right_slots,          // the right card's slot counts per run and in all
    distances,            // 78 wrong values within 2 of the result, 94 within 3, the farthest 10
    no_cycle,             // the right card's slot repeats no pattern three times running
    no_order,             // the additions, subtractions and divisions stand in no operand order
};

struct Fault {
    Rule rule;
    std::string what;
};

// What the first operand combined with the second by the sign gives, when it is a whole
// number.
std::optional<int> result_of(const quizzes::ProblemRow& row);

// Every rule the table breaks, with what breaks it.
std::vector<Fault> problem_table_faults(const std::vector<quizzes::ProblemRow>& table);

}  // namespace arithmetic_test
