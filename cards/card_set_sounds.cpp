#include "cards/parts.h"
#include "kit/cards/card_sets.h"

namespace cards {

// Every card's sound with the words its row gives; a sound that several cards say (the
// colour and the fruit "orange") stands once in the sound list.
std::vector<rt::Sound> CardSetParts::sounds() {
    std::vector<rt::Sound> sounds;
    for (const std::vector<kit::cards::CardMember>* set : kit::cards::all_card_sets()) {
        for (const kit::cards::CardMember& m : *set) {
            sounds.push_back({m.sound, m.voice_frames, "say:" + m.words});
        }
    }
    return sounds;
}

}  // namespace cards
