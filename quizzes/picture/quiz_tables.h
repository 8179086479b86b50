#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/shared_names.h"

namespace quizzes {

// The three answer slots, side by side at y 700.
enum class Slot { left, middle, right };
inline constexpr std::array<Slot, 3> slots{Slot::left, Slot::middle, Slot::right};
inline constexpr double slot_y = 700;
inline constexpr double slot_x(Slot slot) {
    return slot == Slot::left ? 380 : slot == Slot::middle ? 960 : 1540;
}
// Where a question stands.
inline constexpr double question_x = 960;
inline constexpr double question_y = 200;

// How a right or a wrong card answers a touch (the card kinds of the quizzes).
enum class CardKind { spin_right, bob_right, shake_wrong, bob_wrong, tilt_wrong };

// One item of a three-choice quiz, as its row of the item table gives it: its question
// object, its right card and that card's slot, its wrong card ("" where it has none), its
// voice, and the picture both its cards show with the art on that picture's card.
struct QuizItem {
    std::string question;
    std::string right_card;
    Slot slot;
    std::string wrong_card;
    std::string voice;
    std::string picture;
    std::string art;
};

// One three-choice quiz, the columns of its variant: its rooms (the prefix and whether
// their numbers have two digits below 10), its controller and close button, the places of
// its wrong cards and of its question pool in the object list, its card kinds, the frames
// from the prompt to the voice, whether its last question brings its own close button, and
// its items in item order.
struct Quiz {
    std::string room_prefix;
    bool two_digit_rooms;
    std::string controller;
    std::string close;
    int wrong_first;
    int pool_first;
    CardKind right_kind;
    CardKind wrong_kind;
    int voice_delay;
    bool last_brings_close;
    std::vector<QuizItem> items;
};

// The quizzes' cards are named "obj_quiz_" and what they show; the wrong cards of the
// number and the fruit and vegetable quizzes "obj_quiz_dump_" and the number or the thing.
inline constexpr const char* card_stem = "obj_quiz_";
inline constexpr const char* wrong_card_stem = "obj_quiz_dump_";

const Quiz& number_quiz();
const Quiz& alphabet_quiz();
const Quiz& fruit_vegetable_quiz();
// The three, in menu order.
std::vector<const Quiz*> three_choice_quizzes();

// A quiz's rooms in room order, its first room first: one per item.
std::vector<std::string> quiz_rooms(const Quiz& quiz);
// Its wrong cards in item order, and its question pool: every question but the last.
std::vector<std::string> wrong_cards(const Quiz& quiz);
std::vector<std::string> question_pool(const Quiz& quiz);

// The colour quiz's eleven colours in their order, each with its word, its prompt and its
// six answers.
struct QuizColour {
    std::string name;  // "black"
    std::string word;  // the colour's sound
    std::string prompt;
    std::array<std::string, 6> answers;
};
const std::vector<QuizColour>& quiz_colours();

// What an answer of the colour quiz shows: a bold swatch of the colour, or a thing of it.
enum class ColourShown { swatch, thing };

// One row per room of the colour quiz: the colour it asks, its three answers from left to
// right, the slot of the right one (which shows the asked colour), the colours the other
// two show, and whether the answers are swatches or things.
struct ColourRoom {
    std::string room;
    const QuizColour* asked;
    std::array<std::string, 3> answers;  // left, middle, right
    Slot right;
    std::array<const QuizColour*, 2> wrong;  // the colours of the other two, left to right
    ColourShown shown;
};
const std::vector<ColourRoom>& colour_rooms();
inline constexpr const char* colour_controller = "obj_colors_quiz_ctrl";
inline constexpr const char* colour_close = kit::obj_colors_close;
// The colour of each slot of a room, left to right.
std::array<const QuizColour*, 3> slot_colours(const ColourRoom& room);

// The pictures the quizzes show beside their items' cards: the question's, and a colour
// answer's card with the art on it.
inline constexpr const char* listen_picture = "spr_quiz_listen";
std::string colour_picture(const QuizColour& colour, ColourShown shown);
std::string colour_art(const QuizColour& colour, ColourShown shown);

// The prompt of every question.
inline constexpr const char* prompt_sound = "snd_touch";

// The member tables of the quiz's families, built from the quizzes above.

// A card: its type, its picture, and for a right card the room its wait leads to ("" the
// next room in the room order).
struct QuizCard {
    std::string name;
    std::string picture;
    std::string leads_to;
};
const std::vector<QuizCard>& cards_of_kind(CardKind kind);

// A question object (and the colour prompts, which lay out nothing): it draws a new
// random seed when `reseeds`, brings `close` where it has one, and 5 frames after its
// creation lays out its cards (a right card in its slot, and in each other slot a wrong
// card picked by place among `wrong_count` places from `wrong_first`, the item's own wrong
// card, `own_wrong` places on from there, left out), says the prompt, and `voice_delay`
// frames later its voice, both at `priority`.
struct QuestionMember {
    std::string name;
    std::string voice;
    int priority;
    int voice_delay;
    bool reseeds;
    std::string close;
    std::string right_card;  // "": lays out nothing
    Slot right_slot;
    int wrong_first;
    int wrong_count;
    std::optional<int> own_wrong;
    std::vector<std::string> creates;  // every type it may create
};
const std::vector<QuestionMember>& question_members();

// A quiz controller: it brings the close button and draws the room's question among
// `pool_count` places from `pool_first`.
struct ControllerMember {
    std::string name;
    std::string close;
    int pool_first;
    int pool_count;
    std::vector<std::string> creates;
};
const std::vector<ControllerMember>& controller_members();

}  // namespace quizzes
