/*
 * Checks puzzle rows, in which one of three consecutive items is hidden and three buttons offer an
 * answer, and reports every broken rule by name. Row checks judge one row by itself, spread checks
 * tally the whole table and compare the totals with fixed figures, and the table checks run both
 * and merge the names. All state lives in a collector local to each call, so the checks can run in
 * any order. The names are the only result and the tests compare them as text, so rewording a rule
 * means rewording it there too.
 */
#include "tests/tapgames/patterns/pattern_table_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace pattern_test {

namespace {

using tapgames::PatternRow;
using tapgames::Slot;

// The number serves both as the offset from a row's first item and as an index into the buttons
// and the counts, so left, middle and right must stay 0, 1 and 2.
int slot_index(Slot slot) {
    return static_cast<int>(slot);
}

// The rule names a check finds broken, each once, in the order first found.
class Problems {
public:
    void check(bool holds, const std::string& rule) {
        if (!holds && std::find(names_.begin(), names_.end(), rule) == names_.end()) {
            names_.push_back(rule);
        }
    }
    void add(const std::vector<std::string>& more) {
        // Names passed on are treated as failed checks, so a rule that many rows break still comes
        // out once for the table.
        for (const std::string& rule : more) check(false, rule);
    }
    std::vector<std::string> names() const { return names_; }

private:
    std::vector<std::string> names_;
};

// A Slot can hold a value outside the three, as static_cast<Slot>(3) does, so this has to be asked
// before the gap is used as an index.
bool gap_in_a_top_slot(const PatternRow& row) {
    return slot_index(row.gap) >= 0 && slot_index(row.gap) <= 2;
}

std::vector<int> wrong_buttons(const PatternRow& row) {
    std::vector<int> out;
    for (const int item : row.buttons) {
        if (item != row.missing()) out.push_back(item);
    }
    return out;
}

// The items the top row shows as cards, the gap left out.
std::vector<int> shown(const PatternRow& row) {
    std::vector<int> out;
    for (int s = 0; s < 3; ++s) {
        if (s != slot_index(row.gap)) out.push_back(row.first + s);
    }
    return out;
}

// Gives the leftmost button that holds the missing item, or -1 when none does, so the result must
// be tested before it is used as an index.
int right_slot(const PatternRow& row) {
    for (int s = 0; s < 3; ++s) {
        if (row.buttons[static_cast<std::size_t>(s)] == row.missing()) return s;
    }
    return -1;
}

// The rules every row of both tables keeps.
void common_row_rules(const PatternRow& row, Problems& p) {
    p.check(gap_in_a_top_slot(row), "gap in a top slot");
    const std::set<int> distinct(row.buttons.begin(), row.buttons.end());
    // Neither this check nor the next covers the other: with 7 missing, buttons 7, 9, 9 have one
    // right button but repeat a 9, while 8, 9, 10 all differ but hold no answer.
    p.check(distinct.size() == 3, "buttons differ");
    p.check(std::count(row.buttons.begin(), row.buttons.end(), row.missing()) == 1,
            "one right button");
}

// How many rows have the question mark, and the right button, in each slot, and the right
// button under the question mark.
struct SlotSpread {
    std::array<int, 3> gaps{};
    std::array<int, 3> rights{};
    int under = 0;
};
SlotSpread slot_spread(const std::vector<PatternRow>& rows) {
    SlotSpread s;
    for (const PatternRow& row : rows) {
        // A row with a bad gap enters none of the counts, which keeps the index inside the array.
        // A row without a right button is still counted in gaps.
        if (!gap_in_a_top_slot(row)) continue;
        ++s.gaps[static_cast<std::size_t>(slot_index(row.gap))];
        const int right = right_slot(row);
        if (right < 0) continue;
        ++s.rights[static_cast<std::size_t>(right)];
        s.under += right == slot_index(row.gap);
    }
    return s;
}

bool top_rows_differ(const std::vector<PatternRow>& rows) {
    std::set<std::pair<int, int>> tops;
    // The gap is part of the key because 5, 6, ? and ?, 6, 7 both start from 5 and are still
    // different top rows.
    for (const PatternRow& row : rows) tops.insert({row.first, slot_index(row.gap)});
    return tops.size() == rows.size();
}

std::map<int, int> missing_counts(const std::vector<PatternRow>& rows) {
    std::map<int, int> counts;
    for (const PatternRow& row : rows) ++counts[row.missing()];
    return counts;
}

// How many rows show each item among their buttons.
std::map<int, int> button_rows(const std::vector<PatternRow>& rows) {
    std::map<int, int> counts;
    for (const PatternRow& row : rows) {
        // The set makes a row count once per item: buttons 7, 9, 9 add one to 9, not two.
        for (const int item : std::set<int>(row.buttons.begin(), row.buttons.end())) {
            ++counts[item];
        }
    }
    return counts;
}

std::set<int> ever_shown(const std::vector<PatternRow>& rows) {
    std::set<int> out;
    for (const PatternRow& row : rows) {
        for (const int item : shown(row)) out.insert(item);
    }
    return out;
}

}  // namespace

std::vector<std::string> number_row_problems(const PatternRow& row) {
    Problems p;
    common_row_rules(row, p);
    // The top row reaches first + 2, so 97 is the last possible start, giving 97, 98, 99.
    p.check(row.first >= 1 && row.first <= 97, "top row within 1 to 99");
    p.check(std::all_of(row.buttons.begin(), row.buttons.end(),
                        [](int n) { return n >= 1 && n <= 99; }),
            "buttons within 1 to 99");
    for (const int w : wrong_buttons(row)) {
        // The missing number is already filtered out, so this range catches just the two shown
        // cards: for 5, 6, ? a button 6 fails and a button 9 passes.
        p.check(w < row.first || w > row.first + 2, "no wrong button of the top row");
    }
    return p.names();
}

std::vector<std::string> number_spread_problems(const std::vector<PatternRow>& rows) {
    Problems p;
    p.check(rows.size() == 100, "100 rows");
    p.check(top_rows_differ(rows), "top rows differ");
    const SlotSpread s = slot_spread(rows);
    // The figures describe the table as it stands and are repeated in the rule names, so a changed
    // table needs both updated. Each set of three adds up to the 100 rows: 30 + 33 + 37 and 28 +
    // 40 + 32.
    p.check(s.gaps == std::array<int, 3>{30, 33, 37}, "question mark 30 left, 33 middle, 37 right");
    p.check(s.rights == std::array<int, 3>{28, 40, 32},
            "right button 28 left, 40 middle, 32 right");
    p.check(s.under == 14, "right button under the question mark in 14 rows");

    const std::map<int, int> buttons = button_rows(rows);
    for (int n = 1; n <= 99; ++n) {
        const auto found = buttons.find(n);
        // A number on no button has no entry in the map, so the lookup must succeed before its
        // count is read.
        p.check(found != buttons.end() && found->second <= 7, "every button in 1 to 7 rows");
    }

    const std::map<int, int> missing = missing_counts(rows);
    const auto twice =
        std::count_if(missing.begin(), missing.end(), [](const auto& m) { return m.second == 2; });
    const auto more =
        std::count_if(missing.begin(), missing.end(), [](const auto& m) { return m.second > 2; });
    // 92 numbers missing once and four missing twice make up the 100 rows.
    p.check(missing.size() == 96 && twice == 4 && more == 0,
            "96 missing numbers, four in two rows");

    // The numbers no row shows as a tile come only when their button fills the gap.
    const std::set<int> shown_numbers = ever_shown(rows);
    int never_shown = 0;
    for (int n = 1; n <= 99; ++n) {
        if (shown_numbers.contains(n)) continue;
        ++never_shown;
        // Shares its name with the count after the loop, so failing either or both reports one
        // rule.
        p.check(missing.contains(n), "three numbers never shown");
    }
    p.check(never_shown == 3, "three numbers never shown");

    int below = 0;
    int above = 0;
    int near = 0;
    int ten_away = 0;
    int lowest = 0;
    int highest = 0;
    for (const PatternRow& row : rows) {
        for (const int w : wrong_buttons(row)) {
            // Never 0, since the right button is left out. The 100 rows have two wrong buttons
            // each, and 105 below plus 95 above account for all 200.
            const int d = w - row.missing();
            below += d < 0;
            above += d > 0;
            near += d >= -3 && d <= 3;
            ten_away += d == 10 || d == -10;
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
    }
    p.check(below == 105 && above == 95, "wrong buttons 105 below, 95 above");
    p.check(near == 138, "138 wrong buttons within 3");
    p.check(ten_away == 20, "20 wrong buttons 10 away");
    // The low end must be exactly -55, while 26 is only an upper limit.
    p.check(lowest == -55 && highest <= 26, "farthest wrong button 55 below, none above 26");
    return p.names();
}

std::vector<std::string> alphabet_row_problems(const PatternRow& row, int k) {
    Problems p;
    common_row_rules(row, p);
    // Here k counts from 1. Rows 1 to 24 start with 'a' to 'x', the last letter with two more
    // after it, and row 25 begins again at 'a', so row 40 starts with 'a' + 15, which is 'p'.
    p.check(row.first == 'a' + (k <= 24 ? k - 1 : k - 25), "row k starts with its letter");
    p.check(std::all_of(row.buttons.begin(), row.buttons.end(),
                        [](int l) { return l >= 'a' && l <= 'z'; }),
            "buttons are letters");
    return p.names();
}

std::vector<std::string> alphabet_spread_problems(const std::vector<PatternRow>& rows) {
    Problems p;
    p.check(rows.size() == 40, "40 rows");
    p.check(top_rows_differ(rows), "top rows differ");
    // Rows 24 apart start with the same letter, which gives 16 pairs in 40 rows. Adding 24 on the
    // left avoids the unsigned wrap-around that rows.size() - 24 would give for a shorter table.
    for (std::size_t k = 0; k + 24 < rows.size(); ++k) {
        const auto& a = rows[k].buttons;
        const auto& b = rows[k + 24].buttons;
        // Compared as sets, so the same letters in another order still count as the same buttons.
        p.check(std::set<int>(a.begin(), a.end()) != std::set<int>(b.begin(), b.end()),
                "repeated letters with other buttons");
    }
    const SlotSpread s = slot_spread(rows);
    p.check(s.gaps == std::array<int, 3>{13, 13, 14}, "question mark 13 left, 13 middle, 14 right");
    p.check(s.rights == std::array<int, 3>{15, 15, 10},
            "right button 15 left, 15 middle, 10 right");
    p.check(s.under == 10, "right button under the question mark in 10 rows");

    const std::map<int, int> buttons = button_rows(rows);
    for (int l = 'a'; l <= 'z'; ++l) p.check(buttons.contains(l), "every letter's button in a row");

    const std::map<int, int> missing = missing_counts(rows);
    std::map<int, int> by_rows;  // how many letters are missing in 1, 2, 3 ... rows
    for (const auto& [letter, count] : missing) ++by_rows[count];
    // The map is ordered, so rbegin() is the highest count. The tests before it ensure the map is
    // not empty when it is read.
    p.check(missing.size() == 22 && by_rows.contains(2) && by_rows.contains(3) &&
                by_rows.rbegin()->first == 3,
            "22 missing letters, some in two rows and some in three");

    // In the number table no wrong button may repeat a shown card; here exactly one row does. Rows
    // are counted, not buttons.
    const auto offering_shown = std::count_if(rows.begin(), rows.end(), [](const PatternRow& row) {
        const std::vector<int> on_top = shown(row);
        const std::vector<int> wrong = wrong_buttons(row);
        return std::any_of(wrong.begin(), wrong.end(), [&](int w) {
            return std::find(on_top.begin(), on_top.end(), w) != on_top.end();
        });
    });
    p.check(offering_shown == 1, "one row offers a shown letter");

    // A row starting with x covers x, y, z. Requiring one such row keeps the rule from passing
    // merely because that row is gone, and z must then be its missing letter.
    const auto ending_with_z = std::count_if(
        rows.begin(), rows.end(), [](const PatternRow& row) { return row.first == 'x'; });
    p.check(!ever_shown(rows).contains('z') && ending_with_z == 1, "z never shown");
    return p.names();
}

std::vector<std::string> number_table_problems(const std::vector<PatternRow>& rows) {
    Problems p;
    for (const PatternRow& row : rows) p.add(number_row_problems(row));
    p.add(number_spread_problems(rows));
    return p.names();
}

std::vector<std::string> alphabet_table_problems(const std::vector<PatternRow>& rows) {
    Problems p;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The index starts at 0 but the row rule counts from 1.
        p.add(alphabet_row_problems(rows[k], static_cast<int>(k) + 1));
    }
    p.add(alphabet_spread_problems(rows));
    return p.names();
}

}  // namespace pattern_test
