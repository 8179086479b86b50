#pragma once

#include <string>
#include <vector>

#include "kit/pinned_places.h"

namespace rooms {

// The object list's pinned runs (the sound list's are the kit's sound_runs()).
const std::vector<PinnedRun>& object_runs();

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
