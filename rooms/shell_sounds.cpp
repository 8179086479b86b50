#include "rooms/asset_lists.h"

namespace rooms {

// Each sound's frames are the longest its recording may last.
std::vector<rt::Sound> shell_sounds() {
    return {
        // A short click that never runs into the action 4 frames or a wiggle after it.
        {"snd_button", 12, "synth:click"},
        // The greeting, heard as the main menu comes up.
        {"snd_hi_kids", 90, "say:Hi kids!"},
        // Said as the close-the-app button is released; the app ends 70 frames later, so the
        // word must be over by then.
        {"snd_good_bye", 69, "say:Goodbye!"},
    };
}

}  // namespace rooms
