#pragma once

#include "cards/parts.h"
#include "colouring/parts.h"
#include "matching/parts.h"
#include "quizzes/arithmetic/parts.h"
#include "quizzes/picture/parts.h"
#include "shell/parts.h"
#include "tapgames/patterns/parts.h"
#include "tapgames/tap_games/parts.h"

namespace rooms {

// The parts of the app, one line each. A part is a struct of static functions that give
// its object types, its rooms (each chain in room order, its entry room first, the room a
// menu box opens), its sounds with their recipes, its pictures with their recipes, and the
// cooker's drawings that its pictures use. The room, object, sound and picture lists and
// the cooker's recipes are all built from this table; the cooker asks only for sounds,
// pictures and drawings, so it links none of the behaviours.
template <class Use>
void for_each_part(Use&& use) {
    use(shell::Parts{});
    use(cards::CardSetParts{});
    use(cards::NumberParts{});
    use(quizzes::ArithmeticParts{});
    use(matching::MatchingParts{});
    use(tapgames::TapGameParts{});
    use(quizzes::QuizParts{});
    use(tapgames::PatternParts{});
    use(colouring::ColouringParts{});
}

}  // namespace rooms
