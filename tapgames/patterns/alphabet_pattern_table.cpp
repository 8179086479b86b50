#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// The alphabet sequence's puzzles, row k for room rmalphasequence k: the first letter of
// the top row (the k-th letter of the alphabet, and from row 25 on the letters of rows 1 to
// 16 again), the slot the question mark hides and the letters of the three answer buttons.
// One row, 30, offers a letter its top row shows as a wrong button.
const std::vector<PatternRow>& alphabet_pattern_rows() {
    using enum Slot;
    // clang-format off
    static const std::vector<PatternRow> rows{
        {'a', right, {'c', 'd', 'e'}},    // 1
        {'b', left, {'e', 'b', 'a'}},     // 2
        {'c', right, {'f', 'e', 'b'}},    // 3
        {'d', middle, {'h', 'e', 'b'}},   // 4
        {'e', left, {'b', 'e', 'a'}},     // 5
        {'f', right, {'i', 'l', 'h'}},    // 6
        {'g', middle, {'j', 'f', 'h'}},   // 7
        {'h', right, {'f', 'g', 'j'}},    // 8
        {'i', middle, {'m', 'h', 'j'}},   // 9
        {'j', left, {'m', 'j', 'i'}},     // 10
        {'k', left, {'n', 'j', 'k'}},     // 11
        {'l', left, {'i', 'l', 'j'}},     // 12
        {'m', middle, {'p', 'l', 'n'}},   // 13
        {'n', middle, {'s', 'o', 'r'}},   // 14
        {'o', middle, {'r', 'p', 'm'}},   // 15
        {'p', left, {'l', 'n', 'p'}},     // 16
        {'q', left, {'q', 'n', 'o'}},     // 17
        {'r', left, {'r', 'p', 'u'}},     // 18
        {'s', right, {'x', 'u', 'v'}},    // 19
        {'t', left, {'s', 't', 'q'}},     // 20
        {'u', middle, {'v', 'z', 't'}},   // 21
        {'v', left, {'v', 'y', 't'}},     // 22
        {'w', right, {'u', 'z', 'y'}},    // 23
        {'x', right, {'z', 'w', 'u'}},    // 24
        {'a', left, {'d', 'e', 'a'}},     // 25
        {'b', middle, {'c', 'a', 'e'}},   // 26
        {'c', middle, {'d', 'f', 'h'}},   // 27
        {'d', left, {'c', 'd', 'h'}},     // 28
        {'e', middle, {'c', 'i', 'f'}},   // 29
        {'f', middle, {'g', 'j', 'f'}},   // 30
        {'g', right, {'i', 'j', 'l'}},    // 31
        {'h', left, {'h', 'd', 'k'}},     // 32
        {'i', right, {'n', 'k', 'h'}},    // 33
        {'j', middle, {'k', 'h', 'n'}},   // 34
        {'k', middle, {'l', 'n', 'o'}},   // 35
        {'l', right, {'k', 'n', 'o'}},    // 36
        {'m', right, {'q', 'o', 'r'}},    // 37
        {'n', right, {'t', 'p', 'r'}},    // 38
        {'o', right, {'q', 'n', 's'}},    // 39
        {'p', right, {'r', 'u', 't'}},    // 40
    };
    // clang-format on
    return rows;
}

}  // namespace tapgames
