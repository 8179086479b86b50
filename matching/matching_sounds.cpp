#include "matching/number_matching.h"
#include "matching/parts.h"
#include "matching/shape_shadows.h"

namespace matching {

// The number voice that the filled slots say is number learning's own. Each frames
// limit is the longest the sound may last.
std::vector<rt::Sound> MatchingParts::sounds() {
    return {
        // The thud of a card dropping into its slot, over before the number is said 30
        // frames later.
        {drop_sound, 24, "synth:drop"},
        // A shape coming: short, since the next release anywhere cuts it.
        {appear_sound, 40, "synth:appear"},
        // The cheer of a solved shadow room, over before the room changes 100 frames later.
        {cheer_sound, 90, "say:Yeah!"},
    };
}

}  // namespace matching
