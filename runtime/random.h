#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>

namespace rt {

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
    std::mt19937_64 engine_;
};

}  // namespace rt
