#pragma once

#include <string>

// The names of the number and word cards' own types and sounds that more than one of their
// files refers to.
namespace cards {

// The voices of the number rooms: the learning room's backdrop, the spelling room's card and
// the unseen tracing announcer; a letter tracing room's announcer is of its letter.
inline constexpr const char* obj_numbers_learn_bg = "obj_numbers_learn_bg";
inline constexpr const char* obj_num_spelling_mask = "obj_num_spelling_mask";
inline constexpr const char* obj_numbers_tracing_audio = "obj_numbers_tracing_audio";
inline std::string letter_tracing_announcer(char letter) {
    return std::string("obj_tracing_capital_") + letter;
}

// The spelled number that the letter tiles grow into, and the tile of each letter.
inline constexpr const char* obj_num_spelling_audio = "obj_num_spelling_audio";
inline std::string letter_tile_type(char letter) {
    return std::string("obj_num_spell_") + letter;
}

// The crayon of every tracing room.
inline constexpr const char* obj_tracing_crayon = "obj_tracing_crayon";

// The shape example rooms' panel and the controller that brings their cards.
inline constexpr const char* obj_shapes_example_bg_front = "obj_shapes_example_bg_front";
inline constexpr const char* obj_shapes_example_ctrl = "obj_shapes_example_ctrl";

// The word between a letter and its word: "A for apple".
inline constexpr const char* snd_for = "snd_for";

}  // namespace cards
