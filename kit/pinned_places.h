#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace kit {

// A run of places of the object list or the sound list that the activities pick from by
// place: `names` stand at `first`, `first + 1` and on. A run whose activity is not built
// yet is reserved: it names no items, only how many places it keeps free.
struct PinnedRun {
    int first;
    int count;
    std::vector<std::string> names;  // empty while reserved
    const char* holds;               // what the run is, for messages
};

// The run of `names` from place `first` on.
PinnedRun pinned(int first, std::vector<std::string> names, const char* holds);

// The names of the sounds at these places of the sound list, each once, in the order first
// listed: what a type that draws its sounds by place may play. Every place is one of a run of
// sound_runs() (praise_sounds.h), which the sound list keeps.
std::vector<std::string> sounds_at(std::initializer_list<int> places);

}  // namespace kit
