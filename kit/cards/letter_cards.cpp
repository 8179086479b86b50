#include <array>
#include <cctype>

#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace kit::cards {

namespace {

constexpr std::array<const char*, 26> letter_names{
    "ay",  "bee", "see", "dee", "ee",         "eff",  "jee", "aych", "eye",
    "jay", "kay", "ell", "em",  "en",         "oh",   "pee", "cue",  "are",
    "ess", "tee", "you", "vee", "double you", "ecks", "why", "zee"};

// One card per letter a to z, `prefix` followed by the letter, each saying its letter
// voice and showing what `shown` makes of the letter in the letter's colour, at the size of
// the set's widest.
template <class Shown>
std::vector<CardMember> letter_members(const std::string& prefix, const Preset& preset,
                                       const CardLook& look, const char* widest, Shown shown) {
    std::vector<CardMember> out;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = prefix + letter;
        const std::string sound = letter_sound(letter);
        const std::string art = sized_text(widest, shown(letter), letter_colour(letter - 'a'));
        for (CardMember& m : members({{name.c_str(), sound.c_str(), letter_name(letter), art}},
                                     preset, look, letter_frames)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

std::string capital(char letter) {
    return std::string(1, static_cast<char>(std::toupper(letter)));
}

}  // namespace

const char* letter_name(char letter) {
    return letter_names[static_cast<std::size_t>(letter - 'a')];
}

const std::vector<CardMember>& capital_letter_cards() {
    static const std::vector<CardMember> set =
        letter_members("obj_alph_", presets::growing_card, card_alone, widest_capital, capital);
    return set;
}

// The small letters behave as the capital ones and show the small letter.
const std::vector<CardMember>& small_letter_cards() {
    static const std::vector<CardMember> set =
        letter_members("obj_abc_small_", presets::growing_card, card_alone, widest_small_letter,
                       [](char letter) { return std::string(1, letter); });
    return set;
}

// The phonics letter shows both cases on a card of its own beside its word card; three of
// them stand side by side, with room between, in the top row of the alphabet sequence.
const std::vector<CardMember>& phonics_letter_cards() {
    static const CardLook look{460, 460};
    static const std::vector<CardMember> set =
        letter_members(phonics_card_stem, presets::tap_only_card, look, widest_letter_pair,
                       [](char letter) { return capital(letter) + letter; });
    return set;
}

}  // namespace kit::cards
