#include "runtime/random.h"

namespace rt {

namespace {
// splitmix64's finaliser: spreads nearby inputs over the whole seed space.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed_from_clock(std::int64_t micros) {
    ++reseeds_;
    // The shift comes before the or, so the counter gives 3, 5, 7 and so on, a different value at
    // each reseed.
    engine_.seed(mix(base_ ^ mix(static_cast<std::uint64_t>(micros)) ^ mix(reseeds_ << 1 | 1)));
}

std::uint64_t product_high(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a_low = a & 0xffffffffU;
    const std::uint64_t a_high = a >> 32;
    const std::uint64_t b_low = b & 0xffffffffU;
    const std::uint64_t b_high = b >> 32;
    const std::uint64_t high_low = a_high * b_low;
    // At most 2 * (2^32 - 1) + (2^32 - 1)^2 = 2^64 - 1: no carry is lost.
    const std::uint64_t middle = (a_low * b_low >> 32) + (high_low & 0xffffffffU) + a_low * b_high;
    return a_high * b_high + (high_low >> 32) + (middle >> 32);
}

int Random::range(int low, int high) {
    if (high < low) {
        return low;
    }
    // At most 2^32 values; the pick is added to low in 64 bits, then fits an int again.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(uniform_below(span, engine_)));
}

int Random::pick(std::span<const int> values) {
    if (values.empty()) {
        return 0;
    }
    return values[static_cast<std::size_t>(range(0, static_cast<int>(values.size()) - 1))];
}

}  // namespace rt
