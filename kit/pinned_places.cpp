/*
 * Builds runs of pinned places and turns places of the sound list into sound names.
 */
#include "kit/pinned_places.h"

#include <algorithm>
#include <stdexcept>

#include "kit/praise_sounds.h"

namespace kit {

PinnedRun pinned(int first, std::vector<std::string> names, const char* holds) {
    // Counted before the move below, which may leave `names` empty.
    const int count = static_cast<int>(names.size());
    return {first, count, std::move(names), holds};
}

namespace {

const std::string& sound_at(int place) {
    for (const PinnedRun& run : sound_runs()) {
        // Place 15 in the run from 14 gives k = 1, its second sound; place 2 lies in no run and
        // throws.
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
        // Compares names, keeping the first occurrence.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace kit
