#include <array>
#include <string>
#include <string_view>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {

// Every number from 0 to 100 written as the voice should say it: "twenty one", "forty".
std::string number_words(int n) {
    static constexpr std::array<std::string_view, 20> ones{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<std::string_view, 10> tens{
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n == 100) return "one hundred";
    if (n < 20) return std::string(ones[n]);
    std::string words(tens[n / 10]);
    if (n % 10 != 0) {
        words += ' ';
        words += ones[n % 10];
    }
    return words;
}

// snd_numbers_00 to snd_numbers_99 have two digits, then snd_numbers_100.
std::string number_sound_name(int n) {
    return "snd_numbers_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// The longest number ("seventy seven") takes about 66 frames as the voice says it.
constexpr int number_frames = 90;

}  // namespace

std::vector<rt::Sound> number_and_word_sounds() {
    std::vector<rt::Sound> sounds;
    for (int n = 0; n <= 100; ++n) {
        sounds.push_back({number_sound_name(n), number_frames, "say:" + number_words(n)});
    }
    return sounds;
}

}  // namespace rooms
