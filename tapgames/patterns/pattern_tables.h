#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cards/talking_card.h"
#include "kit/room_jump.h"
#include "runtime/assets.h"

namespace tapgames {

// The three slots of a row, left to right.
enum class Slot { left, middle, right };

// Where the slots stand: the top row of cards and the question mark, and the answer
// buttons below it, in three columns.
inline constexpr std::array<double, 3> slot_x{400, 960, 1520};
inline constexpr double top_y = 250;
inline constexpr double button_y = 750;
inline double x_of(Slot slot) {
    return slot_x[static_cast<std::size_t>(slot)];
}

// One puzzle, the row of one room. An item is a number, or a letter as its character
// ('a' to 'z'), so that the three items of the top row are `first`, `first + 1` and
// `first + 2` either way.
struct PatternRow {
    int first;                   // the item of the top left slot
    Slot gap;                    // the top slot the question mark takes
    std::array<int, 3> buttons;  // the items of the answer buttons, left to right

    // The item the question mark stands for.
    int missing() const { return first + static_cast<int>(gap); }
};

// Row k of each table belongs to room k of its chain.
const std::vector<PatternRow>& number_pattern_rows();
const std::vector<PatternRow>& alphabet_pattern_rows();

// What differs between the number sequence and the alphabet sequence.
struct PatternVariant {
    std::string room_prefix;  // its rooms are the prefix followed by 1, 2, ... in decimal
    const std::vector<PatternRow>& (*rows)();
    std::string controller;
    std::string close_button;
    std::string question_mark;
    std::string question_mark_picture;
    std::string wall;
    double upper_wall_y;
    double lower_wall_y;
    kit::RoomJumpMember next_room;  // the timer that a right answer starts
    // The items and the names of their cards, answer buttons and voices: the prefix
    // followed by the number in two digits, or by the letter.
    int first_item;
    int last_item;
    bool lettered;
    std::string card_prefix;
    std::string button_prefix;
    std::string voice_prefix;

    std::string card(int item) const { return item_name(card_prefix, item); }
    std::string button(int item) const { return item_name(button_prefix, item); }
    std::string voice(int item) const { return item_name(voice_prefix, item); }
    std::string item_name(const std::string& prefix, int item) const;
    // Each item keeps one colour wherever it stands, as the letters and digits elsewhere do:
    // its tile or card and its button alike.
    const char* colour(int item) const;
    // The ink of a text set on that colour.
    const char* ink(int item) const;
};

// The number sequence, then the alphabet sequence.
const std::vector<PatternVariant>& pattern_variants();

// The row of a room of the variant's chain; nullptr for any other room.
const PatternRow* row_of(const PatternVariant& variant, std::string_view room);

// The prompt every room of both chains starts with.
inline constexpr const char* prompt_sound = "snd_complete_the_pattern";

// The picture that gives both variants' bounce walls their outline; it is not drawn.
inline constexpr const char* wall_picture = "spr_seq_wall";

// One answer button: its item, the card it puts into the gap and the voice it says when it
// is right, its variant, and its picture.
struct AnswerButtonMember {
    std::string name;
    int item;
    std::string card;
    std::string voice;
    const PatternVariant* variant;
    rt::Picture picture;
};

// The buttons of both variants: obj_seq_btn_01 to _99, then obj_seq_balloon_a to _z.
const std::vector<AnswerButtonMember>& answer_buttons();

// The size of a number tile's picture, a square card like the phonics letter card's.
inline constexpr int tile_size = 440;

// The size of an answer button's picture, a balloon on its string, with its origin in the
// middle; the bounce walls are laid out around it.
inline constexpr int button_width = 280;
inline constexpr int button_height = 320;

// The number tiles obj_seq_01 to _99: tap-only cards of the number voice.
const std::vector<kit::cards::CardMember>& number_tiles();

}  // namespace tapgames
