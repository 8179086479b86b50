#include "rooms/asset_lists.h"

namespace rooms {

std::vector<rt::Sound> shell_sounds() {
    return {
        {"snd_button", 12, "synth:click"},
        {"snd_hi_kids", 90, "say:Hi kids!"},
        {"snd_good_bye", 90, "say:Goodbye!"},
    };
}

}  // namespace rooms
