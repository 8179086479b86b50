#include "kit/shared_names.h"
#include "shell/parts.h"
#include "shell/shell_names.h"

namespace shell {

// Each sound's frames are the longest its recording may last.
std::vector<rt::Sound> Parts::sounds() {
    return {
        // A short click that never runs into the action 4 frames or a wiggle after it.
        {rooms::snd_button, 12, "synth:click"},
        // The greeting, heard as the main menu comes up.
        {snd_hi_kids, 90, "say:Hi kids!"},
        // Said as the close-the-app button is released; the app ends 70 frames later, so the
        // word must be over by then.
        {snd_good_bye, 69, "say:Goodbye!"},
        // The spoken no of a wrong answer in the quizzes and the tap games.
        {rooms::snd_no, 40, "say:No!"},
        // The praise and try-again sounds that the quizzes and the arithmetic problems draw
        // from by their places in the sound list: short and warm. A praise is said as the
        // right card spins and is over before the next question's prompt, 70 frames on. A
        // try-again of two sentences says each by itself, a breath apart.
        {"snd_try_again", 90, "say:Try again!"},
        {"snd_well_done", 60, "say:Well done!"},
        {"snd_great_job", 60, "say:Great job!"},
        {"snd_good_job", 60, "say:Good job!"},
        {"snd_excellent", 60, "say:Excellent!"},
        {"snd_wonderful", 60, "say:Wonderful!"},
        {"snd_you_did_it", 60, "say:You did it!"},
        {"snd_super", 60, "say:Super!"},
        {"snd_hooray", 60, "say:Hooray!"},
        {"snd_brilliant", 60, "say:Brilliant!"},
        {"snd_fantastic", 60, "say:Fantastic!"},
        // In one breath: said by itself, "Yay!" takes 0.44 s and "Well done!" 0.55 s, so
        // the two a breath apart would outlast the 60 frames of a praise (cooked, 79 frames;
        // even at 1.45 times the voice's pace, 62).
        {"snd_yay_well_done", 60, "say:Yay, well done!"},
        {"snd_try_once_more", 90, "say:Try once more!"},
        {"snd_oops_try_again", 90, "say:Oops! Try again!"},
        {"snd_have_another_go", 90, "say:Have another go!"},
        {"snd_almost_try_again", 90, "say:Almost! Try again!"},
    };
}

}  // namespace shell
