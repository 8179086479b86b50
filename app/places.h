#pragma once

#include <string>
#include <vector>

namespace rooms {

// A run of places of the object list or the sound list that the activities pick from by
// place: `names` stand at `first`, `first + 1` and on. A run whose activity is not built
// yet is reserved: it names no items, only how many places it keeps free.
struct PinnedRun {
    int first;
    int count;
    std::vector<std::string> names;  // empty while reserved
    const char* holds;               // what the run is, for messages
};

// The object list's and the sound list's pinned runs.
const std::vector<PinnedRun>& object_runs();
const std::vector<PinnedRun>& sound_runs();

// Names "prefix" + n for n from `from` to `to`, with two digits below 10 when `two_digits`.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, bool two_digits);
// Names "prefix" + c for every letter c from `from` to `to`.
std::vector<std::string> lettered(const std::string& prefix, char from, char to);

// Puts every item at its place: the pinned items at their runs' places, every other item,
// in the order given, into the first free place. A place that no item takes (a reserved
// run, or a free place below the last pinned one) holds an empty item (no name). Every
// problem is named in `problems`: two runs that share a place, a name pinned twice, a
// pinned name that is no item (a gap in its run), a run whose names do not fill it.
template <class Item>
std::vector<Item> place_items(std::vector<Item> items, const std::vector<PinnedRun>& runs,
                              std::vector<std::string>& problems);

}  // namespace rooms
