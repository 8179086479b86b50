#include "quizzes/picture/parts.h"
#include "tools/cook/drawing.h"

namespace quizzes {

// The quizzes draw nothing of their own: their cards are the shell's card with a number, a
// letter, a fruit or vegetable of the card sets or a colour swatch on it.
std::vector<cook::Drawing> QuizParts::drawings() {
    return {};
}

}  // namespace quizzes
