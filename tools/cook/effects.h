#pragma once

#include <string_view>

#include "tools/cook/wav.h"

namespace cook {

// Synthesises the effect of this name ("synth:NAME") at the cooked rate, at its own level
// (the sound cooker normalises it like a voice), its ends faded like a voice's (the start
// of a burst left sharp); an unknown name is an error listing the known ones.
Audio synthesise_effect(std::string_view name);

}  // namespace cook
