#include "quizzes/picture/parts.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

// The prompt is all the quizzes give: the item voices are the card sets' and the number
// voice, the praise and try-again sounds and "no" the shell's. The item follows the prompt
// 25 frames after it in the number and alphabet quizzes, so the prompt ends by then.
std::vector<rt::Sound> QuizParts::sounds() {
    return {{prompt_sound, 25, "say@1.25:Touch"}};
}

}  // namespace quizzes
