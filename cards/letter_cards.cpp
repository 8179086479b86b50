#include "cards/card_sets.h"

namespace cards {

namespace {
// One card per letter a to z, `prefix` followed by the letter, each saying its letter voice.
std::vector<CardMember> letter_members(const std::string& prefix, const Preset& preset) {
    std::vector<CardMember> out;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = prefix + letter;
        out.push_back({name, std::string("snd_alpha_") + letter, &preset, card_picture(name)});
    }
    return out;
}
}  // namespace

const std::vector<CardMember>& capital_letter_cards() {
    static const std::vector<CardMember> set = letter_members("obj_alph_", presets::growing_card);
    return set;
}

// The small letters behave as the capital ones and show the small letter.
const std::vector<CardMember>& small_letter_cards() {
    static const std::vector<CardMember> set =
        letter_members("obj_abc_small_", presets::growing_card);
    return set;
}

const std::vector<CardMember>& phonics_letter_cards() {
    static const std::vector<CardMember> set =
        letter_members("obj_phonics_", presets::tap_only_card);
    return set;
}

}  // namespace cards
