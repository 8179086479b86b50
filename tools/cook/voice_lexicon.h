#pragma once

#include <span>
#include <string_view>

namespace cook {

// A word the voice's own lexicon stresses wrongly, and how to say it: its syllables as
// Festival's lexicon writes them, each a list of phones and its stress (1 stressed, 0 not).
struct LexiconEntry {
    std::string_view word;
    std::string_view syllables;
};

// The entries the voice script adds to the lexicon before it speaks.
std::span<const LexiconEntry> voice_lexicon();

}  // namespace cook
