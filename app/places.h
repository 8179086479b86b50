#pragma once

#include <string>
#include <vector>

#include "kit/pinned_places.h"

namespace rooms {

// The object list's pinned runs, each part's that picks its types by place (the sound
// list's are the kit's sound_runs()).
const std::vector<kit::PinnedRun>& object_runs();

// Puts every item at its place: the pinned items at their runs' places, every other item,
// in the order given, into the first free place. A place that no item takes (a reserved
// run, or a free place below the last pinned one) holds an empty item (no name). Every
// problem is named in `problems`: two runs that share a place, a name pinned twice, a
// pinned name that is no item (a gap in its run), a run whose names do not fill it.
template <class Item>
std::vector<Item> place_items(std::vector<Item> items, const std::vector<kit::PinnedRun>& runs,
                              std::vector<std::string>& problems);

}  // namespace rooms
