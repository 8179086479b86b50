#pragma once

#include <vector>

#include "kit/pinned_places.h"
#include "runtime/assets.h"

namespace kit {

// The praise and try-again sounds, which the activities draw from by their places in the
// sound list, each activity from its own list of places (sounds_at()): the kit's own sounds,
// for the sound list.
std::vector<rt::Sound> praise_sounds();
// The sound list's pinned runs: the places of these sounds.
const std::vector<PinnedRun>& sound_runs();

}  // namespace kit
