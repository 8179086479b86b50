#include "kit/pinned_places.h"

#include <algorithm>
#include <stdexcept>

namespace rooms {

PinnedRun pinned(int first, std::vector<std::string> names, const char* holds) {
    const int count = static_cast<int>(names.size());
    return {first, count, std::move(names), holds};
}

// The try-again sounds stand at place 1 and 14 to 17, the praise sounds at 3 to 13: each
// activity draws from its own list of these places.
const std::vector<PinnedRun>& sound_runs() {
    static const std::vector<PinnedRun> runs{
        pinned(1, {"snd_try_again"}, "the first try-again sound"),
        pinned(3,
               {"snd_well_done", "snd_great_job", "snd_good_job", "snd_excellent", "snd_wonderful",
                "snd_you_did_it", "snd_super", "snd_hooray", "snd_brilliant", "snd_fantastic",
                "snd_yay_well_done"},
               "the praise sounds"),
        pinned(14,
               {"snd_try_once_more", "snd_oops_try_again", "snd_have_another_go",
                "snd_almost_try_again"},
               "the other try-again sounds"),
    };
    return runs;
}

namespace {

const std::string& sound_at(int place) {
    for (const PinnedRun& run : sound_runs()) {
        const int k = place - run.first;
        if (k >= 0 && k < static_cast<int>(run.names.size())) {
            return run.names[static_cast<std::size_t>(k)];
        }
    }
    throw std::out_of_range("no sound is pinned at place " + std::to_string(place));
}

}  // namespace

std::vector<std::string> sounds_at(std::initializer_list<int> places) {
    std::vector<std::string> names;
    for (const int place : places) {
        const std::string& name = sound_at(place);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace rooms
