#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/numbering.h"
// Header only: the sound list, which is built without the behaviours, names its number
// voices with these too.
namespace kit::cards {

// The number voices: the stem followed by the number, "snd_numbers_00" to "snd_numbers_99"
// with two digits, then "snd_numbers_100".
inline constexpr const char* number_sound_stem = "snd_numbers_";
inline std::string number_sound(int n) {
    return number_sound_stem + two_digits(n);
}

// The number as it is spoken and spelled: "seven", "twenty one", "forty", "one hundred".
inline std::string number_words(int n) {
    static constexpr std::array<std::string_view, 20> ones{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<std::string_view, 10> tens{
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n == 100) return "one hundred";
    if (n < 20) return std::string(ones[static_cast<std::size_t>(n)]);
    std::string words(tens[static_cast<std::size_t>(n / 10)]);
    if (n % 10 != 0) {
        words += ' ';
        words += ones[static_cast<std::size_t>(n % 10)];
    }
    return words;
}

}  // namespace kit::cards
