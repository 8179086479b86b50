/*
 * Checks a table of arithmetic problems against fixed rules and returns the breaches found, each
 * with a text. problem_table_faults hands the table to a Checker, whose faults() runs its checks
 * one after another; they all add to one list and none stops the next, so a single bad row can
 * give several entries. The expected figures stand in the runs array and the constants beside it,
 * and a row's index plus 1 is its room number. The checks share result_of for the arithmetic; an
 * empty result means the row has no whole-number answer.
 */
#include "tests/quizzes/arithmetic/problem_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>

namespace arithmetic_test {

using quizzes::Answer;
using quizzes::ProblemRow;
using quizzes::Sign;

namespace {

// Both ends belong to the span.
struct Span {
    int low;
    int high;
};

// One run of the chain: its operation, its rooms, the spans its operands and results fill,
// and how many of its rows have the right card at the top, in the middle and at the bottom.
struct Run {
    const char* name;
    Sign sign;
    int first_room;
    int rows;
    Span first;
    Span second;
    Span results;
    std::array<int, 3> right_slots;
};

// The runs join without a gap: 41 + 22 = 63 starts the divisions, and 63 + 20 - 1 = 82 is the last
// room. Each run's slot counts add up to its rows, as 4 + 6 + 10 = 20. check_multiplication_list
// takes the third entry by its position, so the order matters.
constexpr std::array<Run, 4> runs{{
    {"addition", Sign::plus, 1, 20, {1, 9}, {1, 8}, {2, 10}, {4, 6, 10}},
    {"subtraction", Sign::minus, 21, 20, {1, 10}, {1, 9}, {0, 7}, {7, 4, 9}},
    {"multiplication", Sign::times, 41, 22, {1, 5}, {1, 10}, {1, 10}, {9, 4, 9}},
    {"division", Sign::divided_by, 63, 20, {1, 10}, {1, 10}, {1, 10}, {6, 8, 6}},
}};
constexpr int row_count = 82;
// The sums of the runs' slot counts, such as 4 + 7 + 9 + 6 = 26 at the top; together they make 82.
// A change to one run's counts has to be carried over here.
constexpr std::array<int, 3> all_right_slots{26, 22, 34};

std::string room_of(std::size_t index) {
    return quizzes::maths_room(static_cast<int>(index) + 1);
}

class Checker {
public:
    explicit Checker(const std::vector<ProblemRow>& table) : table_(table) {}

    // Moves the list out at the end, so a Checker is good for one call.
    std::vector<Fault> faults() {
        check_rows();
        check_runs();
        check_problems();
        check_cards();
        check_right_slots();
        check_distances();
        check_cycles();
        return std::move(faults_);
    }

private:
    void fault(Rule rule, const std::string& what) { faults_.push_back({rule, what}); }

    // The rows of a run that the table holds.
    std::vector<const ProblemRow*> rows_of(const Run& run) const {
        std::vector<const ProblemRow*> rows;
        for (int r = run.first_room; r < run.first_room + run.rows; ++r) {
            // A table that is too short gives fewer rows here instead of a read past its end, so
            // the later checks still run on what is left.
            if (r <= static_cast<int>(table_.size())) {
                rows.push_back(&table_[static_cast<std::size_t>(r - 1)]);
            }
        }
        return rows;
    }

    void check_rows() {
        if (table_.size() != row_count) {
            fault(Rule::row_count, std::to_string(table_.size()) + " rows");
        }
    }

    void check_runs() {
        for (const Run& run : runs) {
            const auto rows = rows_of(run);
            for (std::size_t k = 0; k < rows.size(); ++k) {
                if (rows[k]->sign != run.sign) {
                    // first_room counts from 1 and room_of takes an index from 0: for the first
                    // subtraction, 21 - 1 + 0 = 20, which room_of turns back into room 21.
                    fault(Rule::runs, room_of(static_cast<std::size_t>(run.first_room - 1) + k) +
                                          " is no " + run.name);
                }
            }
            check_spans(run, rows);
            check_order(run, rows);
        }
        check_multiplication_list();
    }

    // Each run's operands and results keep to its spans and fill them.
    void check_spans(const Run& run, const std::vector<const ProblemRow*>& rows) {
        // Reads one number from each row through `of`, faults each row whose number is missing or
        // outside the span, then compares the lowest and highest number seen with the span's ends.
        const auto fills = [&](Rule rule, const char* what, const Span& span,
                               const std::function<std::optional<int>(const ProblemRow&)>& of) {
            std::optional<int> low;
            std::optional<int> high;
            for (const ProblemRow* row : rows) {
                const std::optional<int> v = of(*row);
                if (!v || *v < span.low || *v > span.high) {
                    fault(rule, std::string(run.name) + " " + what + " out of its span");
                    // A number outside the span is left out of low and high, so it can't pass for
                    // one of the ends.
                    continue;
                }
                low = std::min(low.value_or(*v), *v);
                high = std::max(high.value_or(*v), *v);
            }
            // With no usable row both optionals stay empty, and an empty optional differs from any
            // int, so an empty run is faulted too.
            if (low != span.low || high != span.high) {
                fault(rule, std::string(run.name) + " " + what + "s do not fill their span");
            }
        };
        fills(Rule::operands, "first operand", run.first,
              [](const ProblemRow& r) { return std::optional<int>(r.first); });
        fills(Rule::operands, "second operand", run.second,
              [](const ProblemRow& r) { return std::optional<int>(r.second); });
        fills(Rule::results, "result", run.results, result_of);
        for (const ProblemRow* row : rows) {
            // The spans alone would let 2 - 5 through, since 2 and 5 each lie within theirs.
            if (row->sign == Sign::minus && row->second > row->first) {
                fault(Rule::operands, "a subtraction takes away more than it has");
            }
            // The test for 0 comes first because a remainder by 0 is undefined.
            if (row->sign == Sign::divided_by && (row->second == 0 || row->first % row->second)) {
                fault(Rule::operands, "a division leaves a remainder");
            }
        }
    }

    // The runs that we author follow no order of their operands or results.
    void check_order(const Run& run, const std::vector<const ProblemRow*>& rows) {
        // The products are meant to stand in a fixed order, which check_multiplication_list
        // compares. Fewer than two rows always count as sorted and would give a false fault.
        if (run.sign == Sign::times || rows.size() < 2) return;
        const auto ordered = [&](const std::function<int(const ProblemRow&)>& key) {
            const auto rising = [&](const ProblemRow* a, const ProblemRow* b) {
                return key(*a) < key(*b);
            };
            const auto falling = [&](const ProblemRow* a, const ProblemRow* b) {
                return key(*a) > key(*b);
            };
            // Equal neighbours don't break an order: 1, 1, 2, 5 counts as rising. A run passes as
            // soon as one step goes up and another goes down.
            return std::is_sorted(rows.begin(), rows.end(), rising) ||
                   std::is_sorted(rows.begin(), rows.end(), falling);
        };
        if (ordered([](const ProblemRow& r) { return r.first; }) ||
            ordered([](const ProblemRow& r) { return r.second; }) ||
            ordered([](const ProblemRow& r) { return result_of(r).value_or(-1); })) {
            fault(Rule::no_order, std::string("the ") + run.name + "s stand in order");
        }
    }

    // 1 x 1 to 1 x 10, 2 x 1 to 2 x 5, 3 x 1 to 3 x 3, 4 x 1, 4 x 2, 5 x 1, 5 x 2.
    void check_multiplication_list() {
        std::vector<std::pair<int, int>> expected;
        for (int a = 1; a <= 5; ++a) {
            // The limit of 10 on the product sets each row's length: 10, 5, 3, 2 and 2 entries, 22
            // in all, the size of the run.
            for (int b = 1; a * b <= 10; ++b) expected.emplace_back(a, b);
        }
        std::vector<std::pair<int, int>> found;
        for (const ProblemRow* row : rows_of(runs[2])) found.emplace_back(row->first, row->second);
        if (found != expected) fault(Rule::multiplication_list, "the products are not the list");
    }

    void check_problems() {
        std::set<std::tuple<int, Sign, int>> seen;
        int zeros = 0;
        for (std::size_t i = 0; i < table_.size(); ++i) {
            const ProblemRow& row = table_[i];
            // The sign is part of the key and the operands keep their order, so 1 + 2, 2 + 1 and 2
            // - 1 are three different problems.
            if (!seen.emplace(row.first, row.sign, row.second).second) {
                fault(Rule::repeated_problem, room_of(i) + " repeats an earlier problem");
            }
            if (row.first == row.second && row.sign == Sign::minus) ++zeros;
            check_answers(i, row);
        }
        if (zeros != 3) fault(Rule::zero_rows, std::to_string(zeros) + " rows n - n");
    }

    void check_answers(std::size_t i, const ProblemRow& row) {
        const std::optional<int> result = result_of(row);
        std::vector<int> wrongs;
        int rights = 0;
        for (const Answer& a : row.answers) {
            if (a.right) {
                ++rights;
                // If the row has no whole-number result, no card value equals the empty optional,
                // and a right card is faulted here as well.
                if (a.value != result)
                    fault(Rule::one_right, room_of(i) + ": a right card is wrong");
            } else {
                wrongs.push_back(a.value);
            }
        }
        if (rights != 1) fault(Rule::one_right, room_of(i) + " has " + std::to_string(rights));
        for (std::size_t k = 0; k < wrongs.size(); ++k) {
            const int w = wrongs[k];
            // Zero is allowed on a right card only. Two wrong cards of the same value are each
            // reported, so such a pair gives two faults.
            if (w < 1 || w > 10 || w == result || std::count(wrongs.begin(), wrongs.end(), w) > 1) {
                fault(Rule::wrong_values,
                      room_of(i) + ": wrong value " + std::to_string(w) + " does not fit");
            }
        }
    }

    void check_cards() {
        std::set<int> rights;
        std::set<int> wrongs;
        for (const ProblemRow& row : table_) {
            for (const Answer& a : row.answers) (a.right ? rights : wrongs).insert(a.value);
        }
        for (int v = 0; v <= 10; ++v) {
            if (!rights.contains(v)) fault(Rule::every_card, "no right card " + std::to_string(v));
            // The wrong cards start from 1, in step with the range that check_answers allows them.
            if (v > 0 && !wrongs.contains(v)) {
                fault(Rule::every_card, "no wrong card " + std::to_string(v));
            }
        }
    }

    std::optional<std::size_t> right_slot(const ProblemRow& row) const {
        for (std::size_t s = 0; s < row.answers.size(); ++s) {
            if (row.answers[s].right) return s;
        }
        return std::nullopt;
    }

    void check_right_slots() {
        std::array<int, 3> all{};
        for (const Run& run : runs) {
            std::array<int, 3> counts{};
            for (const ProblemRow* row : rows_of(run)) {
                if (const auto s = right_slot(*row)) ++counts[*s];
            }
            // A row without a right card adds to no slot, so it shows up here as a count that is
            // too low.
            if (counts != run.right_slots) {
                fault(Rule::right_slots, std::string("the ") + run.name + "s' right slots");
            }
            for (std::size_t s = 0; s < 3; ++s) all[s] += counts[s];
        }
        if (all != all_right_slots) fault(Rule::right_slots, "the table's right slots");
    }

    void check_distances() {
        int within_2 = 0;
        int within_3 = 0;
        int farthest = 0;
        for (const ProblemRow& row : table_) {
            const int result = result_of(row).value_or(0);
            for (const Answer& a : row.answers) {
                if (a.right) continue;
                const int d = std::abs(a.value - result);
                // Each comparison adds 1 or 0, and a card within 2 also counts within 3: for the
                // result 3, a wrong 5 adds to both, a wrong 6 only to the second, a wrong 7 to
                // neither. A distance of 10 takes a wrong 10 beside the result 0.
                within_2 += d <= 2;
                within_3 += d <= 3;
                farthest = std::max(farthest, d);
            }
        }
        if (within_2 != 78 || within_3 != 94 || farthest != 10) {
            fault(Rule::distances, std::to_string(within_2) + " within 2, " +
                                       std::to_string(within_3) + " within 3, farthest " +
                                       std::to_string(farthest));
        }
    }

    // A pattern of p slots that comes three times running, for any p: the same slot three
    // rooms running, top-middle six rooms running, and so on.
    void check_cycles() {
        std::vector<std::size_t> slots;
        // 3 is no real slot; it marks a row without a right card and keeps the positions in step
        // with the rooms.
        for (const ProblemRow& row : table_) slots.push_back(right_slot(row).value_or(3));
        const std::size_t n = slots.size();
        // Three copies of the pattern must fit, so 82 rooms allow lengths up to 27. The shortest
        // length is tried first, and only the first repeat found is reported.
        for (std::size_t p = 1; 3 * p <= n; ++p) {
            for (std::size_t from = 0; from + 3 * p <= n; ++from) {
                bool repeats = true;
                // Matching 2p slots with the ones p further on covers three copies. For p = 2 from
                // room 1, the pairs 0-2, 1-3, 2-4 and 3-5 tie six slots together.
                for (std::size_t k = from; k < from + 2 * p && repeats; ++k) {
                    repeats = slots[k] == slots[k + p];
                }
                if (repeats) {
                    fault(Rule::no_cycle, "the right slots repeat every " + std::to_string(p) +
                                              " rooms from " + room_of(from));
                    return;
                }
            }
        }
    }

    // Held by reference, so the table has to outlive the Checker, as it does within
    // problem_table_faults.
    const std::vector<ProblemRow>& table_;
    std::vector<Fault> faults_;
};

}  // namespace

// Division gives a value only when it comes out even: 6 by 2 gives 3, while 7 by 2 and anything by
// 0 give nothing. A subtraction may go below zero here; the checks reject that, not this function.
std::optional<int> result_of(const ProblemRow& row) {
    switch (row.sign) {
        case Sign::plus:
            return row.first + row.second;
        case Sign::minus:
            return row.first - row.second;
        case Sign::times:
            return row.first * row.second;
        case Sign::divided_by:
            if (row.second == 0 || row.first % row.second != 0) return std::nullopt;
            return row.first / row.second;
    }
    return std::nullopt;
}

std::vector<Fault> problem_table_faults(const std::vector<ProblemRow>& table) {
    return Checker(table).faults();
}

}  // namespace arithmetic_test
