#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/number_words.h"

namespace cards {

// A chain of rooms named by a prefix and a number: "rm_numbers_01" to "rm_numbers_100"
// with two digits below 10, "rm_tracing_num_0" to "rm_tracing_num_100" without.
struct NumberChain {
    std::string_view prefix;
    int first;
    int last;
    bool two_digits;

    std::string room(int n) const;
    // The number of a room of the chain, or none for any other room.
    std::optional<int> number_of(std::string_view room) const;
};

inline constexpr NumberChain number_learning_chain{"rm_numbers_", 1, 100, true};
inline constexpr NumberChain number_spelling_chain{"rm_spellings_", 1, 100, true};
inline constexpr NumberChain number_tracing_chain{"rm_tracing_num_", 0, 100, false};

// The room voice table of a chain: every room says the number voice of its own number; a
// room outside the chain has no row.
std::optional<std::string> room_voice_sound(const NumberChain& chain, std::string_view room);

}  // namespace cards
