#include <array>
#include <cctype>
#include <string>

#include "cards/counting_things.h"
#include "cards/letter_for_word_card.h"
#include "cards/number_chains.h"
#include "cards/parts.h"
#include "cards/shape_example.h"
#include "cards/tracing_guides.h"
#include "kit/append.h"
#include "kit/room_layout.h"

namespace cards {

namespace {

rt::Picture centred(const std::string& name, int width, int height, int frames,
                    const std::string& recipe) {
    return {name, width, height, width / 2.0, height / 2.0, frames, recipe};
}

// A whole-room backdrop, a soft wash from its top colour to its bottom one; its origin is
// the top left corner, as the other card rooms' backdrops have.
rt::Picture backdrop(const std::string& name, const std::string& colours) {
    return {name, 1920, 1080, 0, 0, 1, "draw:backdrop:" + colours};
}

// The edge of the track that the finger follows; the crayon's red shows well on it.
constexpr const char* outline = "546E7A";

// The digits 0 to 9 as frames of one picture, each frame made by `frame(d)`.
template <class Frame>
std::string digit_frames(Frame frame) {
    std::string recipe;
    for (int d = 0; d <= 9; ++d) {
        recipe += (d > 0 ? "|" : "") + frame(d);
    }
    return recipe;
}

// The numbers of number learning and spelling, every digit of every number in one colour,
// so that the digits of a number read as one number.
constexpr const char* number_colour = kit::letter_colours[1].fill;

void add_number_learning(std::vector<rt::Picture>& out) {
    out.push_back(centred("spr_numbers_learn_bg", 1920, 1080, 1, "draw:backdrop:FFF8E1:FFE0B2"));
    out.push_back(centred("spr_numerals", 400, 600, 10, digit_frames([](int d) {
                              return "bold:" + std::to_string(d) + ":" + number_colour;
                          })));
    kit::append(out, counting_pictures());
}

void add_number_spelling(std::vector<rt::Picture>& out) {
    out.push_back(backdrop("spr_bg_numbers", "E3F2FD:BBDEFB"));
    out.push_back(centred("spr_num_spelling_mask", 640, 380, 1, "draw:card:FFFFFF"));
    for (int n = 1; n <= 100; ++n) {
        out.push_back(centred("spr_spell_number_" + std::to_string(n), 520, 300, 1,
                              "bold:" + std::to_string(n) + ":" + number_colour));
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        out.push_back(centred(std::string("spr_num_spell_") + letter, 180, 180, 1,
                              std::string("draw:card:") + kit::letter_colour(letter - 'a') +
                                  "&bold:" + letter + ":" + kit::letter_ink(letter - 'a')));
    }
}

// The guide of a number: one digit in a frame of its own, more side by side a pitch apart.
constexpr int guide_width = 520;
constexpr int guide_height = 640;
constexpr int guide_pitch = 460;

std::string guide_of(int n) {
    return "draw:dotted_" + std::to_string(n) + ":" + outline;
}

void add_tracing(std::vector<rt::Picture>& out) {
    out.push_back(backdrop("spr_bg_tracing", "F1F8E9:DCEDC8"));
    out.push_back(
        centred(tracing_guide(0).picture, guide_width, guide_height, 10, digit_frames(guide_of)));
    for (int n = 10; n <= number_tracing_chain.last; ++n) {
        const int digits = static_cast<int>(std::to_string(n).size());
        out.push_back(
            centred(tracing_guide(n).picture, guide_pitch * digits, guide_height, 1, guide_of(n)));
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const char capital = static_cast<char>(std::toupper(letter));
        out.push_back(centred(std::string("spr_trace_letter_") + letter, 900, 640, 1,
                              std::string("draw:dotted_") + capital + ":" + outline));
    }
}

// The letter-for-word cards and the shape examples as their rows make them, and the
// panel behind a shape's things.
void add_letter_for_word_and_shapes(std::vector<rt::Picture>& out) {
    for (const auto* set : {&phonics_word_cards(), &a_for_cards()}) {
        for (const LetterForWordMember& m : *set) out.push_back(m.picture);
    }
    out.push_back(centred("spr_shapes_example_bg_front", 1440, 520, 1, "draw:card:FFF8E1"));
    for (const ShapeExampleMember& m : shape_example_members()) out.push_back(m.picture);
    for (const kit::cards::CardMember& m : example_things()) out.push_back(m.picture);
}

}  // namespace

std::vector<rt::Picture> NumberParts::pictures() {
    std::vector<rt::Picture> out;
    add_number_learning(out);
    add_number_spelling(out);
    add_tracing(out);
    add_letter_for_word_and_shapes(out);
    return out;
}

}  // namespace cards
