#include "cards/card_names.h"
#include "cards/letter_for_word_card.h"
#include "cards/parts.h"
#include "cards/shape_example.h"
#include "kit/cards/card_sets.h"
#include "kit/cards/number_words.h"

namespace cards {

namespace {
// The longest number ("seventy seven") takes about 66 frames as the voice says it.
constexpr int number_frames = 90;
// "for" must end before the word, 40 frames after it.
constexpr int linking_frames = 40;
}  // namespace

// The number voices, "for", and the words of the letter-for-word cards and the shape
// examples as their rows give them.
std::vector<rt::Sound> NumberParts::sounds() {
    std::vector<rt::Sound> sounds;
    for (int n = 0; n <= 100; ++n) {
        sounds.push_back(
            {kit::cards::number_sound(n), number_frames, "say:" + kit::cards::number_words(n)});
    }
    sounds.push_back({snd_for, linking_frames, "say:for"});
    for (const auto* set : {&phonics_word_cards(), &a_for_cards()}) {
        for (const LetterForWordMember& m : *set) {
            sounds.push_back({m.word_sound, kit::cards::word_frames, "say:" + m.words});
        }
    }
    for (const ShapeExampleMember& m : shape_example_members()) {
        sounds.push_back({m.sound, kit::cards::word_frames, "say:" + m.words});
    }
    for (const kit::cards::CardMember& m : example_things()) {
        sounds.push_back({m.sound, m.voice_frames, "say:" + m.words});
    }
    return sounds;
}

}  // namespace cards
