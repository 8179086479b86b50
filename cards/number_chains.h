#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/cards/number_words.h"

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

// The scale the grow-in tiles of a room grow to: 0.9 in the spelling rooms of 21 and 22,
// 0.8 from 23 to 100 (their words are longer), 1 anywhere else.
double spelling_target_scale(std::string_view room);

// The room voice table of a chain: every room says the number voice of its own number; a
// room outside the chain has no row.
std::optional<std::string> room_voice_sound(const NumberChain& chain, std::string_view room);

}  // namespace cards
