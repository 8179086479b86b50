#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// The number sequence's puzzles, row k for room rmsequence k: the first number of the top
// row, the slot the question mark hides and the numbers of the three answer buttons. The
// wrong buttons mostly lie close to the missing number (the numbers beside the top row),
// some ten away, a few far off; no wrong button shows a number of the top row.
const std::vector<PatternRow>& number_pattern_rows() {
    using enum Slot;
    // clang-format off
    static const std::vector<PatternRow> rows{
        {1, right, {4, 3, 5}},            // 1
        {1, left, {4, 1, 14}},            // 2
        {1, middle, {2, 5, 4}},           // 3
        {4, left, {2, 4, 3}},             // 4
        {4, middle, {3, 2, 5}},           // 5
        {5, middle, {14, 9, 6}},          // 6
        {6, middle, {7, 5, 9}},           // 7
        {6, right, {11, 8, 18}},          // 8
        {7, right, {9, 11, 10}},          // 9
        {8, right, {28, 16, 10}},         // 10
        {10, right, {9, 12, 14}},         // 11
        {11, left, {8, 11, 10}},          // 12
        {12, left, {11, 12, 9}},          // 13
        {13, left, {23, 13, 11}},         // 14
        {13, right, {15, 16, 18}},        // 15
        {14, left, {11, 14, 12}},         // 16
        {15, middle, {16, 18, 13}},       // 17
        {15, right, {19, 17, 14}},        // 18
        {17, middle, {15, 18, 20}},       // 19
        {18, middle, {19, 16, 21}},       // 20
        {20, left, {17, 19, 20}},         // 21
        {20, middle, {31, 18, 21}},       // 22
        {21, middle, {22, 20, 12}},       // 23
        {21, right, {20, 26, 23}},        // 24
        {23, right, {22, 25, 29}},        // 25
        {24, left, {50, 22, 24}},         // 26
        {24, middle, {25, 28, 15}},       // 27
        {26, left, {41, 26, 16}},         // 28
        {27, left, {30, 25, 27}},         // 29
        {27, middle, {28, 30, 25}},       // 30
        {28, middle, {27, 21, 29}},       // 31
        {28, right, {30, 27, 54}},        // 32
        {30, middle, {28, 33, 31}},       // 33
        {31, middle, {23, 30, 32}},       // 34
        {31, right, {33, 53, 35}},        // 35
        {32, right, {36, 34, 35}},        // 36
        {35, left, {44, 35, 32}},         // 37
        {35, right, {27, 37, 58}},        // 38
        {36, left, {42, 34, 36}},         // 39
        {38, left, {36, 38, 35}},         // 40
        {38, middle, {36, 42, 39}},       // 41
        {38, right, {37, 43, 40}},        // 42
        {40, right, {44, 42, 21}},        // 43
        {41, left, {54, 41, 65}},         // 44
        {42, middle, {43, 22, 40}},       // 45
        {44, left, {41, 44, 35}},         // 46
        {45, left, {43, 45, 31}},         // 47
        {46, left, {49, 46, 45}},         // 48
        {46, right, {38, 48, 50}},        // 49
        {47, right, {46, 49, 39}},        // 50
        {49, right, {60, 51, 53}},        // 51
        {50, left, {48, 47, 50}},         // 52
        {50, right, {52, 49, 55}},        // 53
        {51, right, {53, 45, 54}},        // 54
        {52, right, {64, 54, 56}},        // 55
        {54, right, {53, 56, 58}},        // 56
        {55, left, {59, 53, 55}},         // 57
        {55, right, {64, 59, 57}},        // 58
        {56, right, {59, 58, 51}},        // 59
        {57, middle, {61, 68, 58}},       // 60
        {58, middle, {59, 62, 77}},       // 61
        {59, right, {71, 58, 61}},        // 62
        {60, left, {59, 58, 60}},         // 63
        {61, right, {63, 43, 81}},        // 64
        {62, right, {65, 64, 61}},        // 65
        {64, middle, {68, 65, 67}},       // 66
        {65, right, {67, 68, 64}},        // 67
        {66, left, {65, 69, 66}},         // 68
        {67, middle, {68, 66, 70}},       // 69
        {68, middle, {72, 71, 69}},       // 70
        {68, right, {70, 73, 71}},        // 71
        {71, left, {69, 68, 71}},         // 72
        {72, left, {72, 69, 71}},         // 73
        {72, middle, {73, 70, 71}},       // 74
        {74, left, {84, 74, 72}},         // 75
        {74, middle, {72, 77, 75}},       // 76
        {75, middle, {86, 79, 76}},       // 77
        {75, right, {77, 45, 52}},        // 78
        {77, middle, {78, 88, 81}},       // 79
        {78, middle, {82, 60, 79}},       // 80
        {79, right, {84, 81, 82}},        // 81
        {80, left, {83, 80, 73}},         // 82
        {80, right, {86, 72, 82}},        // 83
        {81, right, {86, 83, 74}},        // 84
        {83, left, {76, 73, 83}},         // 85
        {83, middle, {60, 82, 84}},       // 86
        {85, left, {83, 84, 85}},         // 87
        {85, middle, {89, 86, 91}},       // 88
        {85, right, {84, 87, 90}},        // 89
        {87, right, {90, 99, 89}},        // 90
        {88, left, {88, 91, 86}},         // 91
        {90, middle, {91, 88, 93}},       // 92
        {91, middle, {92, 88, 37}},       // 93
        {92, middle, {93, 91, 96}},       // 94
        {94, left, {94, 91, 92}},         // 95
        {94, middle, {93, 85, 95}},       // 96
        {96, left, {95, 96, 93}},         // 97
        {96, middle, {88, 97, 87}},       // 98
        {96, right, {95, 98, 99}},        // 99
        {97, right, {95, 99, 58}},        // 100
    };
    // clang-format on
    return rows;
}

}  // namespace tapgames
