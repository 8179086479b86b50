#include "kit/cards/card_sets.h"
#include "quizzes/picture/parts.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

// Every card is square, so that its hit area is the same box after a quarter turn and a
// tilted or spun card stays under the finger; 400 units leave room between the slots for
// a card grown by 0.3 or turned half-way.
constexpr int card_size = 400;
constexpr const char* white_card = "draw:card:FFFFFF";
// A white thing or swatch stands on a pale blue card, as on the colour example cards.
using kit::cards::pale_card;

rt::Picture card(const std::string& name, const std::string& art,
                 const std::string& card_recipe = white_card) {
    return {name,
            card_size,
            card_size,
            card_size / 2.0,
            card_size / 2.0,
            1,
            kit::cards::on_card(card_recipe, art, card_size, card_size)};
}

}  // namespace

// The cards of every item (its right and its wrong card look alike, so that only the word
// tells them apart), the colour answers, an ear at the question's place that says "listen"
// without showing the answer, and the quizzes' calm backdrop.
std::vector<rt::Picture> QuizParts::pictures() {
    std::vector<rt::Picture> out;
    for (const Quiz* quiz : three_choice_quizzes()) {
        for (const QuizItem& item : quiz->items) out.push_back(card(item.picture, item.art));
    }
    for (const QuizColour& c : quiz_colours()) {
        for (const ColourShown shown : {ColourShown::swatch, ColourShown::thing}) {
            out.push_back(card(colour_picture(c, shown), colour_art(c, shown),
                               c.name == "white" ? pale_card : white_card));
        }
    }
    out.push_back({listen_picture, 240, 240, 120, 120, 1, "emoji:1f442"});
    out.push_back({"spr_bg_quiz", 1920, 1080, 0, 0, 1, "draw:backdrop:E0F2F1:B2DFDB"});
    return out;
}

}  // namespace quizzes
