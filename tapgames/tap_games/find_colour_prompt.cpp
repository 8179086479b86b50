/*
 * Chains two countdowns: the end of the first plays the request and starts the second, which plays
 * the colour word.
 */
#include "runtime/world.h"
#include "tapgames/tap_games/find_colour.h"

namespace tapgames {

void FindColourPrompt::on_create() {
    set_countdown(1, request_frames);
}

void FindColourPrompt::on_countdown(int index) {
    if (index == 1) {
        game().play(find_colour_prompt, 1);
        set_countdown(2, word_frames);
    } else if (index == 2) {
        game().play(member_.word, 1);
    }
}

}  // namespace tapgames
