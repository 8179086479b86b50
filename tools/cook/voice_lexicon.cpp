#include "tools/cook/voice_lexicon.h"

#include <array>

namespace cook {

namespace {

// The lexicon's stress 1 stands for a primary and a secondary stress alike, as in its
// "hexagon", ((hh eh k) 1) ((s ax) 0) ((g aa n) 1).
constexpr std::array entries{
    // The lexicon stresses all three syllables, the middle one as "rah".
    LexiconEntry{"aeroplane", "((eh r) 1) ((ax) 0) ((p l ey n) 1)"},
    // The lexicon has "chay-OAT", two syllables; the dictionaries' word is "chy-OH-tee".
    LexiconEntry{"chayote", "((ch ay) 0) ((ow) 1) ((t iy) 0)"},
    // The lexicon stresses "ta" and "gon" but not "hep", unlike its hexagon and octagon.
    LexiconEntry{"heptagon", "((hh eh p) 1) ((t ax) 0) ((g aa n) 1)"},
    // The lexicon stresses all three syllables, the middle one as "teh".
    LexiconEntry{"nectarine", "((n eh k) 1) ((t ax) 0) ((r iy n) 1)"},
    // The lexicon has "POM-gruh-NATE": its last syllable stressed, and "gran" not.
    LexiconEntry{"pomegranate", "((p aa m) 1) ((ax) 0) ((g r ae) 1) ((n ax t) 0)"},
};

}  // namespace

std::span<const LexiconEntry> voice_lexicon() {
    return entries;
}

}  // namespace cook
