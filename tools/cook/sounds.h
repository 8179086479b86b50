#pragma once

#include <filesystem>
#include <vector>

#include "runtime/assets.h"
#include "tools/cook/tally.h"

namespace cook {

// Cooks every sound whose stamp does not match into `dir`/NAME.wav. A recording longer than
// the sound's frames is a failure naming the sound, its length and its limit.
Tally cook_sounds(const std::vector<rt::Sound>& sounds, const std::filesystem::path& dir);

}  // namespace cook
