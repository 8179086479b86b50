/*
 * Draws whole numbers from one engine, whose stream depends on the last seed it was given.
 */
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

int Random::range(int low, int high) {
    // A reversed range, like an empty pick, leaves the engine's stream where it was.
    if (high < low) {
        return low;
    }
    std::uniform_int_distribution<int> dist(low, high);
    return dist(engine_);
}

int Random::pick(std::span<const int> values) {
    if (values.empty()) {
        return 0;
    }
    return values[static_cast<std::size_t>(range(0, static_cast<int>(values.size()) - 1))];
}

}  // namespace rt
