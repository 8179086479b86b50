#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>

namespace rt {

// The upper 64 bits of the 128-bit product of two 64-bit numbers, in plain 64-bit arithmetic
// (compilers for 32-bit phones have no 128-bit integer).
std::uint64_t product_high(std::uint64_t a, std::uint64_t b);

// A uniform whole number in [0, span), span at least 1, from a generator of 64 uniform bits:
// Lemire's nearly divisionless method ("Fast Random Integer Generation in an Interval", 2019).
// Each standard library maps a generator's output to a range in its own way; this one is
// ours, so that a seed gives the same picks on every platform. It is the method and the
// order of draws that libstdc++'s uniform_int_distribution follows for a 64-bit generator,
// so the picks are those that libstdc++ builds for 64-bit machines always gave.
template <typename Bits>
std::uint64_t uniform_below(std::uint64_t span, Bits& bits) {
    std::uint64_t draw = bits();
    std::uint64_t low = draw * span;
    if (low < span) {
        // 2^64 mod span of the 2^64 draws would favour some values: those whose product's
        // low half is below that number, which are drawn again.
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            draw = bits();
            low = draw * span;
        }
    }
    return product_high(draw, span);
}

// The app's one random generator.
class Random {
public:
    explicit Random(std::uint64_t base_seed = 0) : base_(base_seed), engine_(base_seed) {}

    // A new seed from the clock, mixed with a counter so that two reseeds within one
    // microsecond (or one headless frame) never give the same stream.
    void reseed_from_clock(std::int64_t micros);
    void seed(std::uint64_t value) { engine_.seed(value); }

    // Uniform, both ends included.
    int range(int low, int high);
    // A uniform pick among the listed values; a value listed twice counts twice.
    int pick(std::span<const int> values);
    int pick(std::initializer_list<int> values) {
        return pick(std::span<const int>(values.begin(), values.size()));
    }

private:
    std::uint64_t base_;
    std::uint64_t reseeds_ = 0;
    // The standard fixes this engine's every output, unlike its distributions.
    std::mt19937_64 engine_;
};

}  // namespace rt
