#include "quizzes/arithmetic/maths_cards.h"
#include "quizzes/arithmetic/parts.h"

namespace quizzes {

// The pictures of every card and the backdrop; a right and a wrong answer card of one value
// give the same picture, which stands once in the picture list.
std::vector<rt::Picture> ArithmeticParts::pictures() {
    std::vector<rt::Picture> out{maths_backdrop()};
    for (const auto* cards :
         {&operand_cards(), &sign_cards(), &right_answer_cards(), &wrong_answer_cards()}) {
        for (const MathsCard& card : *cards) out.push_back(card.picture);
    }
    return out;
}

// The problems are not spoken: the cards' praise and try-again sounds are the shell's.
std::vector<rt::Sound> ArithmeticParts::sounds() {
    return {};
}

}  // namespace quizzes
