#include "kit/shared_names.h"
#include "shell/parts.h"
#include "shell/shell_names.h"

namespace shell {

// Each sound's frames are the longest its recording may last.
std::vector<rt::Sound> Parts::sounds() {
    return {
        // A short click that never runs into the action 4 frames or a wiggle after it.
        {kit::snd_button, 12, "synth:click"},
        // The greeting, heard as the main menu comes up.
        {snd_hi_kids, 90, "say:Hi kids!"},
        // Said as the close-the-app button is released; the app ends 70 frames later, so the
        // word must be over by then.
        {snd_good_bye, 69, "say:Goodbye!"},
        // The spoken no of a wrong answer in the quizzes and the tap games.
        {kit::snd_no, 40, "say:No!"},
    };
}

}  // namespace shell
