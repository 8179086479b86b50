#include "quizzes/arithmetic/maths_cards.h"

#include <array>

#include "kit/room_layout.h"

namespace quizzes {

namespace {

// The operands and the sign stand as large bare figures on the board of the backdrop, the
// answers each on a square card of its own, so that a card turned a quarter turn keeps its
// hit area under the finger. The layout puts the row's figures 274 and 260 apart and the
// column's cards 318 apart: the cards leave a finger's gap between them.
constexpr int operand_width = 300;
constexpr int figure_height = 360;
constexpr int sign_width = 190;
constexpr int answer_size = 272;
// The signs in a calm dark grey, apart from the digits' bright colours.
constexpr const char* sign_colour = "37474F";
// The figures of the row stand in a band of this height across the middle of their
// pictures, the operands each set by the widest number and the signs by the widest sign.
constexpr double figure_band = 280;
// An operand's figures sit this far right of its picture's middle: the first operand
// stands 274 before the sign and the second 260 after it, so a number stands as far from
// the sign in either place.
constexpr double operand_shift = (274 - 260) / 2.0;
constexpr const char* widest_sign = "\u2212";

// A layer of `art` in the area (x, y, w, h) of a picture.
std::string in_area(double x, double y, double w, double h, const std::string& art) {
    const auto number = [](double v) { return std::to_string(static_cast<int>(v)); };
    return "@" + number(x) + "," + number(y) + "," + number(w) + "," + number(h) + ":" + art;
}

// A number in the area, all its digits in the colour of the number (as the number quiz and
// the balloons colour it), at the size at which the widest number, 10, fits the area: the
// digits of every number at one size on one baseline.
std::string numeral(int n, double x, double y, double w, double h) {
    return in_area(
        x, y, w, h,
        kit::sized_text(kit::widest_number_to_10, std::to_string(n), kit::letter_colour(n)));
}

rt::Picture centred(const std::string& name, int width, int height, const std::string& recipe) {
    return {name, width, height, width / 2.0, height / 2.0, 1, recipe};
}

// The picture of an answer value: its numeral in the middle of a white card, a sixth of the
// card in from every edge, so that even 10 keeps a margin on its card.
rt::Picture answer_picture(int value) {
    constexpr double inset = answer_size / 6.0;
    return centred("spr_answers_" + std::to_string(value), answer_size, answer_size,
                   "draw:card:FFFFFF&" + numeral(value, inset, inset, answer_size - 2 * inset,
                                                 answer_size - 2 * inset));
}

std::vector<MathsCard> answer_cards(const std::string& prefix) {
    std::vector<MathsCard> cards;
    for (int v = 0; v <= 10; ++v) cards.push_back({prefix + std::to_string(v), answer_picture(v)});
    return cards;
}

}  // namespace

const std::vector<MathsCard>& operand_cards() {
    static const std::vector<MathsCard> cards = [] {
        std::vector<MathsCard> out;
        for (int n = 1; n <= 10; ++n) {
            const std::string number = std::to_string(n);
            out.push_back({"obj_pro_num_" + number,
                           centred("spr_pro_num_" + number, operand_width, figure_height,
                                   numeral(n, 2 * operand_shift, (figure_height - figure_band) / 2,
                                           operand_width - 2 * operand_shift, figure_band))});
        }
        return out;
    }();
    return cards;
}

const std::vector<MathsCard>& sign_cards() {
    static const std::vector<MathsCard> cards = [] {
        // Each sign's type, picture and glyph, as signs are printed: a true minus and times sign,
        // and ÷ for division.
        constexpr std::array<std::array<const char*, 3>, 4> signs{{
            {"obj_plus", "spr_plus", "+"},
            {"obj_minus", "spr_minus", "\u2212"},
            {"obj_cross", "spr_cross", "\u00d7"},
            {"obj_devide", "spr_devide", "\u00f7"},
        }};
        std::vector<MathsCard> out;
        for (const auto& [type, picture, glyph] : signs) {
            out.push_back(
                {type,
                 centred(picture, sign_width, figure_height,
                         in_area(0, (figure_height - figure_band) / 2, sign_width, figure_band,
                                 kit::sized_text(widest_sign, glyph, sign_colour)))});
        }
        return out;
    }();
    return cards;
}

const std::vector<MathsCard>& right_answer_cards() {
    static const std::vector<MathsCard> cards = answer_cards("obj_answers_");
    return cards;
}

const std::vector<MathsCard>& wrong_answer_cards() {
    static const std::vector<MathsCard> cards = answer_cards("obj_answers_wrong_");
    return cards;
}

const MathsCard& operand_card(int number) {
    return operand_cards().at(static_cast<std::size_t>(number - 1));
}

const MathsCard& sign_card(Sign sign) {
    return sign_cards().at(static_cast<std::size_t>(sign));
}

const MathsCard& answer_card(const Answer& answer) {
    const auto& cards = answer.right ? right_answer_cards() : wrong_answer_cards();
    return cards.at(static_cast<std::size_t>(answer.value));
}

// A soft blue wash, and a pale board behind the operands and the sign that sets the problem
// apart from the column of answer cards at the right edge.
rt::Picture maths_backdrop() {
    return {"spr_bg_maths",
            1920,
            1080,
            0,
            0,
            1,
            "draw:backdrop:E3F2FD:BBDEFB&" + in_area(300, 226, 1020, 440, "draw:card:FFFDE7")};
}

}  // namespace quizzes
