#include "rooms/asset_lists.h"

namespace rooms {

// Recipes: "say:WORDS" is spoken by the voice; "synth:NAME" is an effect made by the cooker.
// The frames are the longest each recording may last.
const std::vector<rt::Sound>& sound_list() {
    static const std::vector<rt::Sound> list = [] {
        std::vector<rt::Sound> all;
        for (auto part : {shell_sounds, card_sounds, number_and_word_sounds}) {
            for (rt::Sound& s : part()) all.push_back(std::move(s));
        }
        return all;
    }();
    return list;
}

}  // namespace rooms
