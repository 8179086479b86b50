/*
 * Holds the arithmetic problems as one fixed list and ties each to a room by its place in that
 * list. The room builder walks the list's length and names each room from its number; the
 * controller and its list of card types go the other way, from a room's name back to its row. Both
 * directions share the prefix and count from 1, so a name built here for a number within the list
 * finds its own row again. Nothing changes after the list is built.
 */
#include "quizzes/arithmetic/problem_table.h"

#include <charconv>

namespace quizzes {

// Writes the number in plain decimal without padding, the one form problem_of_room accepts. The
// number isn't checked here: 0 gives "rmmaths0", a name that finds no row.
std::string maths_room(int number) {
    return std::string(maths_prefix) + std::to_string(number);
}

// The wrong values are the mistakes a child makes: one or two off, an operand taken for the
// answer, the operands added where they should be taken away, multiplied or divided.
const std::vector<ProblemRow>& problem_table() {
    using enum Sign;
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // A row's place is its room number, so a row put in the middle renumbers all the rooms after
    // it. The random jump has its own upper bound of 82 and doesn't follow the length of this
    // list. Operands must stay within 1 to 10 and answers within 0 to 10, since the card lookups
    // use them as checked indexes and throw beyond that.
    static const std::vector<ProblemRow> table{
        // rmmaths1 to rmmaths20: additions, the first of them the one every visit begins with.
        {2, plus, 1, {wrong(4), wrong(2), right(3)}},
        {4, plus, 3, {right(7), wrong(8), wrong(1)}},
        {1, plus, 5, {wrong(1), right(6), wrong(5)}},
        {6, plus, 2, {wrong(4), wrong(9), right(8)}},
        {3, plus, 3, {wrong(9), right(6), wrong(5)}},
        {5, plus, 4, {wrong(1), wrong(8), right(9)}},
        {1, plus, 1, {wrong(3), wrong(1), right(2)}},
        {7, plus, 3, {wrong(9), right(10), wrong(4)}},
        {2, plus, 6, {right(8), wrong(2), wrong(4)}},
        {4, plus, 1, {wrong(3), wrong(1), right(5)}},
        {9, plus, 1, {wrong(8), wrong(1), right(10)}},
        {3, plus, 5, {wrong(2), right(8), wrong(5)}},
        {5, plus, 2, {wrong(3), right(7), wrong(6)}},
        {2, plus, 8, {wrong(2), wrong(6), right(10)}},
        {6, plus, 3, {wrong(3), right(9), wrong(8)}},
        {1, plus, 7, {wrong(6), wrong(1), right(8)}},
        {4, plus, 4, {wrong(7), wrong(4), right(8)}},
        {3, plus, 2, {right(5), wrong(1), wrong(6)}},
        {8, plus, 1, {right(9), wrong(1), wrong(7)}},
        {5, plus, 5, {wrong(9), wrong(5), right(10)}},
        // rmmaths21 to rmmaths40: subtractions, three of them a number minus itself.
        {5, minus, 2, {wrong(7), wrong(2), right(3)}},
        {8, minus, 3, {wrong(8), right(5), wrong(6)}},
        {5, minus, 5, {right(0), wrong(5), wrong(10)}},
        {9, minus, 5, {right(4), wrong(5), wrong(9)}},
        {7, minus, 1, {wrong(7), wrong(1), right(6)}},
        {6, minus, 3, {wrong(2), wrong(9), right(3)}},
        {10, minus, 4, {wrong(10), right(6), wrong(4)}},
        {3, minus, 1, {wrong(3), wrong(4), right(2)}},
        {9, minus, 2, {wrong(2), wrong(6), right(7)}},
        {2, minus, 2, {right(0), wrong(2), wrong(4)}},
        {8, minus, 6, {wrong(6), wrong(8), right(2)}},
        {10, minus, 9, {right(1), wrong(2), wrong(9)}},
        {7, minus, 4, {wrong(4), wrong(7), right(3)}},
        {6, minus, 1, {wrong(7), wrong(1), right(5)}},
        {1, minus, 1, {right(0), wrong(2), wrong(1)}},
        {9, minus, 7, {wrong(1), right(2), wrong(7)}},
        {5, minus, 4, {right(1), wrong(4), wrong(9)}},
        {10, minus, 3, {right(7), wrong(3), wrong(8)}},
        {8, minus, 4, {wrong(8), wrong(5), right(4)}},
        {7, minus, 2, {wrong(9), right(5), wrong(2)}},
        // rmmaths41 to rmmaths62: every product of at most 10 with a first factor up to 5.
        {1, times, 1, {right(1), wrong(3), wrong(2)}},
        {1, times, 2, {wrong(3), wrong(1), right(2)}},
        {1, times, 3, {right(3), wrong(1), wrong(4)}},
        {1, times, 4, {wrong(1), wrong(5), right(4)}},
        {1, times, 5, {wrong(1), wrong(6), right(5)}},
        {1, times, 6, {right(6), wrong(1), wrong(7)}},
        {1, times, 7, {right(7), wrong(8), wrong(1)}},
        {1, times, 8, {wrong(1), wrong(9), right(8)}},
        {1, times, 9, {wrong(10), wrong(1), right(9)}},
        {1, times, 10, {wrong(9), right(10), wrong(1)}},
        {2, times, 1, {right(2), wrong(1), wrong(3)}},
        {2, times, 2, {right(4), wrong(6), wrong(2)}},
        {2, times, 3, {wrong(3), right(6), wrong(5)}},
        {2, times, 4, {wrong(2), wrong(6), right(8)}},
        {2, times, 5, {wrong(5), wrong(7), right(10)}},
        {3, times, 1, {wrong(1), right(3), wrong(4)}},
        {3, times, 2, {right(6), wrong(5), wrong(2)}},
        {3, times, 3, {wrong(6), wrong(3), right(9)}},
        {4, times, 1, {wrong(5), right(4), wrong(1)}},
        {4, times, 2, {right(8), wrong(2), wrong(6)}},
        {5, times, 1, {wrong(1), wrong(6), right(5)}},
        {5, times, 2, {right(10), wrong(7), wrong(2)}},
        // rmmaths63 to rmmaths82: divisions without a remainder.
        {6, divided_by, 2, {wrong(6), wrong(8), right(3)}},
        {10, divided_by, 5, {wrong(5), right(2), wrong(10)}},
        {8, divided_by, 4, {right(2), wrong(4), wrong(8)}},
        {9, divided_by, 3, {wrong(9), right(3), wrong(6)}},
        {4, divided_by, 1, {right(4), wrong(5), wrong(1)}},
        {10, divided_by, 2, {wrong(8), wrong(10), right(5)}},
        {7, divided_by, 7, {right(1), wrong(2), wrong(7)}},
        {8, divided_by, 2, {wrong(10), right(4), wrong(6)}},
        {1, divided_by, 1, {wrong(2), wrong(3), right(1)}},
        {6, divided_by, 3, {wrong(9), wrong(3), right(2)}},
        {10, divided_by, 1, {wrong(1), right(10), wrong(9)}},
        {4, divided_by, 2, {wrong(8), right(2), wrong(6)}},
        {9, divided_by, 9, {wrong(2), wrong(9), right(1)}},
        {5, divided_by, 1, {right(5), wrong(1), wrong(6)}},
        {8, divided_by, 1, {wrong(9), right(8), wrong(1)}},
        {10, divided_by, 10, {wrong(2), right(1), wrong(10)}},
        {6, divided_by, 1, {wrong(7), wrong(1), right(6)}},
        {3, divided_by, 3, {right(1), wrong(6), wrong(3)}},
        {7, divided_by, 1, {right(7), wrong(8), wrong(1)}},
        {9, divided_by, 1, {wrong(1), right(9), wrong(8)}},
    };
    return table;
}

// The result points into the shared table, so the caller must not free it. Callers take nullptr as
// a room without a problem and lay out no cards.
const ProblemRow* problem_of_room(std::string_view room) {
    if (!room.starts_with(maths_prefix)) return nullptr;
    const std::string_view digits = room.substr(maths_prefix.size());
    // Stays 0 when no number can be read, which the range test below would also turn away.
    int number = 0;
    // Reads straight from the view, with no copy and no exception. It stops at the first character
    // that isn't a digit, so "7x" gives 7 without an error, and only the end pointer shows the
    // leftover.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const auto& table = problem_table();
    // Only the exact spelling of a room passes: an empty rest or a number too big for int sets the
    // error, "7x" ends early, and "07" starts with a zero. A minus sign does parse, so "-3" falls
    // to the lower bound, and "83" to the upper one.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0') ||
        number < 1 || number > static_cast<int>(table.size())) {
        return nullptr;
    }
    // The tests above keep the index in range, so it needs no check of its own: "rmmaths21" gives
    // 21, index 20, the row 5 minus 2.
    return &table[static_cast<std::size_t>(number - 1)];
}

}  // namespace quizzes
