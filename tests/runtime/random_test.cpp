// The mapping of the generator's bits to a range: the same picks on every standard library,
// and the picks that libstdc++'s uniform_int_distribution gave before the mapping was ours.
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int int_min = std::numeric_limits<int>::min();
constexpr int int_max = std::numeric_limits<int>::max();

struct RangeCase {
    std::uint64_t seed;
    int low;
    int high;
    std::array<int, 6> picks;  // the first six, as a libstdc++ build drew them
};

class RandomRange : public testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, GivesTheSamePicksOnEveryLibrary) {
    const RangeCase& c = GetParam();
    rt::Random random(c.seed);
    std::array<int, 6> picks{};
    for (int& p : picks) p = random.range(c.low, c.high);
    EXPECT_EQ(picks, c.picks);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomRange,
    testing::Values(
        RangeCase{7, 5, 5, {5, 5, 5, 5, 5, 5}}, RangeCase{1, 0, 1, {0, 0, 0, 0, 0, 1}},
        RangeCase{2, 0, 4, {4, 4, 3, 4, 1, 0}}, RangeCase{3, 1, 100, {56, 20, 60, 35, 56, 37}},
        RangeCase{4, 906, 1005, {984, 951, 965, 912, 960, 911}},
        RangeCase{5, 30, 70, {57, 31, 39, 57, 33, 33}},
        RangeCase{6, 0, 98, {76, 55, 79, 79, 34, 27}},
        RangeCase{0, 0, 1'000'000, {159793, 992146, 39569, 597495, 542285, 57159}},
        RangeCase{8, -10, -3, {-7, -3, -4, -4, -9, -5}},
        RangeCase{9, -1000, 1000, {37, -1, 749, 656, -528, -965}},
        RangeCase{10,
                  int_min,
                  int_max,
                  {435007633, 1776846711, -1001878650, 461132491, -1992548411, 1087400008}},
        RangeCase{11,
                  int_min,
                  0,
                  {-1791617449, -486564269, -1335680714, -647191256, -2021407281, -1537630650}},
        RangeCase{
            12, 0, int_max, {402054437, 1201237114, 401680632, 1442136143, 1720318228, 1296693378}},
        RangeCase{13,
                  int_min,
                  int_min + 2,
                  {int_min + 1, int_min + 1, int_min, int_min + 1, int_min, int_min + 1}},
        RangeCase{
            14, -1, int_max, {1443320194, 163535851, 89359314, 999694534, 1059908482, 1888287273}},
        RangeCase{15,
                  int_min + 1,
                  int_max - 1,
                  {1214249145, -1724287042, -7598968, 1074267075, 1285392616, -1571433737}},
        // An empty range gives its low end.
        RangeCase{16, 9, 3, {9, 9, 9, 9, 9, 9}}));

// A generator that gives the listed bits in turn.
struct ScriptedBits {
    std::vector<std::uint64_t> bits;
    std::size_t drawn = 0;
    std::uint64_t operator()() { return bits.at(drawn++); }
};

struct BelowCase {
    std::uint64_t span;
    std::vector<std::uint64_t> bits;
    std::uint64_t value;
    std::size_t drawn;
};

class UniformBelow : public testing::TestWithParam<BelowCase> {};

// The redraw is too rare to meet in a seeded stream (at most one draw in 2^32), so scripted
// bits reach it; each value and count of draws is libstdc++'s for the same bits.
TEST_P(UniformBelow, RedrawsAsLibstdcxxDoes) {
    const BelowCase& c = GetParam();
    ScriptedBits bits{c.bits};
    EXPECT_EQ(rt::uniform_below(c.span, bits), c.value);
    EXPECT_EQ(bits.drawn, c.drawn);
}

constexpr std::uint64_t third = 0x5555555555555556;  // 3 * third is 2^64 + 2
constexpr std::uint64_t all_bits = ~std::uint64_t{0};

INSTANTIATE_TEST_SUITE_P(
    Cases, UniformBelow,
    testing::Values(BelowCase{3, {0, third}, 1, 2}, BelowCase{3, {third}, 1, 1},
                    BelowCase{3, {0, 0, all_bits}, 2, 3}, BelowCase{4, {0}, 0, 1},
                    BelowCase{1, {0}, 0, 1}, BelowCase{1000, {0, 17}, 0, 2},
                    BelowCase{std::uint64_t{1} << 32, {all_bits}, 4294967295, 1},
                    BelowCase{
                        (std::uint64_t{1} << 32) - 1, {0, std::uint64_t{1} << 63}, 2147483647, 2}));

TEST(ProductHigh, KeepsEveryCarry) {
    EXPECT_EQ(rt::product_high(all_bits, all_bits), all_bits - 1);
    EXPECT_EQ(rt::product_high(0x123456789abcdef0, 0xfedcba9876543210), 0x121fa00ad77d7422U);
    EXPECT_EQ(rt::product_high(std::uint64_t{1} << 32, std::uint64_t{1} << 32), 1U);
    EXPECT_EQ(rt::product_high(all_bits, 1), 0U);
}

}  // namespace
