#include "rooms/asset_lists.h"

namespace rooms {

// Recipes: "say:WORDS" is spoken by the voice; "synth:NAME" is an effect made by the cooker.
// The frames are the longest each recording may last.
const std::vector<rt::Sound>& sound_list() {
    static const std::vector<rt::Sound> list = [] {
        std::vector<rt::Sound> s{
            {"snd_button", 12, "synth:click"},
            {"snd_hi_kids", 90, "say:Hi kids!"},
            {"snd_good_bye", 90, "say:Goodbye!"},
        };
        return s;
    }();
    return list;
}

}  // namespace rooms
