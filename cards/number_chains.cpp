/*
 * Converts between a room's name and its number in a chain, and derives from that number the
 * spelling scale and the room's voice.
 */
#include "cards/number_chains.h"

#include <charconv>

#include "kit/numbering.h"

namespace cards {

namespace {
std::string digits(int n, bool two_digits) {
    return two_digits ? kit::two_digits(n) : std::to_string(n);
}
}  // namespace

std::string NumberChain::room(int n) const {
    return std::string(prefix) + digits(n, two_digits);
}

std::optional<int> NumberChain::number_of(std::string_view room) const {
    if (!room.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view rest = room.substr(prefix.size());
    int n = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole rest must be a number in range and written as room() writes it: "rm_spellings_5"
    // parses as 5, but digits() gives "05", so it is refused. An empty rest fails in from_chars.
    if (error != std::errc{} || end != rest.data() + rest.size() || n < first || n > last ||
        digits(n, two_digits) != rest) {
        return std::nullopt;
    }
    return n;
}

double spelling_target_scale(std::string_view room) {
    const auto n = number_spelling_chain.number_of(room);
    // A room outside the spelling chain gets full size too.
    if (!n || *n < 21) {
        return 1;
    }
    return *n <= 22 ? 0.9 : 0.8;
}

std::optional<std::string> room_voice_sound(const NumberChain& chain, std::string_view room) {
    if (const auto n = chain.number_of(room)) {
        return kit::cards::number_sound(*n);
    }
    return std::nullopt;
}

}  // namespace cards
