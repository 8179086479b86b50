#include "quizzes/arithmetic/parts.h"
#include "tools/cook/drawing.h"

namespace quizzes {

// The cards are figures in Andika on the shell's card, over the card sets' backdrop wash:
// the arithmetic problems draw nothing of their own.
std::vector<cook::Drawing> ArithmeticParts::drawings() {
    return {};
}

}  // namespace quizzes
