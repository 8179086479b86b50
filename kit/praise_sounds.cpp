#include "kit/praise_sounds.h"

namespace kit {

namespace {

// A run of the sound list's places from `first` on and the sounds that stand there.
struct SoundRun {
    int first;
    const char* holds;  // what the run is, for messages
    std::vector<rt::Sound> sounds;
};

// The try-again sounds stand at place 1 and 14 to 17, the praise sounds at 3 to 13; each
// sound's frames are the longest its recording may last. Short and warm: a praise is said as
// the right card spins and is over before the next question's prompt, 70 frames on. A
// sound of two exclamations says each by itself, a breath apart.
const std::vector<SoundRun>& runs() {
    static const std::vector<SoundRun> table{
        {1, "the first try-again sound", {{"snd_try_again", 90, "say:Try again!"}}},
        {3,
         "the praise sounds",
         {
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
             // Two exclamations a breath apart fit the 60 frames of a praise when said a
             // little quicker, as a cheer is.
             {"snd_yay_well_done", 60, "say@1.3:Yay! Well done!"},
         }},
        {14,
         "the other try-again sounds",
         {
             {"snd_try_once_more", 90, "say:Try once more!"},
             {"snd_oops_try_again", 90, "say:Oops! Try again!"},
             {"snd_have_another_go", 90, "say:Have another go!"},
             {"snd_almost_try_again", 90, "say:Almost! Try again!"},
         }},
    };
    return table;
}

}  // namespace

std::vector<rt::Sound> praise_sounds() {
    std::vector<rt::Sound> sounds;
    for (const SoundRun& run : runs())
        sounds.insert(sounds.end(), run.sounds.begin(), run.sounds.end());
    return sounds;
}

const std::vector<PinnedRun>& sound_runs() {
    static const std::vector<PinnedRun> pinned_runs = [] {
        std::vector<PinnedRun> out;
        for (const SoundRun& run : runs()) {
            std::vector<std::string> names;
            for (const rt::Sound& sound : run.sounds) names.push_back(sound.name);
            out.push_back(pinned(run.first, std::move(names), run.holds));
        }
        return out;
    }();
    return pinned_runs;
}

}  // namespace kit
