#include "tapgames/tap_games/balloon_table.h"
#include "tapgames/tap_games/find_colour_table.h"
#include "tapgames/tap_games/order_table.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

// The prompts and the pop; the number voice, the colour words, the click and the no are
// other parts' sounds. Each sound's frames are the longest its recording may last.
std::vector<rt::Sound> TapGameParts::sounds() {
    return {
        // Heard as the first balloons rise; a pop may come over it at any time.
        {balloon_prompt, 90, "say:Tap the balloons!"},
        // A balloon bursting: short, so that quick pops stay apart.
        {balloon_pop, 20, "synth:pop"},
        {order_prompt, 150, "say:Let's tap the numbers in order!"},
        // Over before the colour word comes, 90 frames after it begins.
        {find_colour_prompt, word_frames, "say:Let's tap the color!"},
    };
}

}  // namespace tapgames
