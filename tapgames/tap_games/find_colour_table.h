#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/colours.h"
#include "runtime/assets.h"

namespace tapgames {

// A find-colour prompt: its type, the colour word it says after the request, and its
// picture, the colour's name on a card of the colour.
struct PromptMember {
    std::string name;
    std::string word;
    std::string picture;
};

// A colour target: its type, whose last instance to go leads on.
struct TargetMember {
    std::string name;
};

// The names of the eleven colours in the order of the colour words; their prompts and
// targets in that order.
inline constexpr std::array<const char*, 11> find_colours = [] {
    std::array<const char*, 11> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kit::things::colours_by_name()[i]->name;
    return names;
}();
const std::vector<PromptMember>& prompt_members();
const std::vector<TargetMember>& target_members();

inline std::string prompt_type(const std::string& colour) {
    return "obj_find_color_" + colour;
}
inline std::string target_type(const std::string& colour) {
    return "obj_find_" + colour;
}
inline constexpr const char* wrong_pick_type = "obj_find_white_wrong";

// One room: the colour it asks and its things in reading order, each a picture of the
// picture list and whether it is of the asked colour.
struct Thing {
    const char* picture;
    bool target;
};
struct FindColourRoom {
    const char* colour;
    std::array<Thing, 8> things;
};
// The rooms rmfindcolor1 to rmfindcolor11, in that order, and the timer that the last thing
// of the colour leaves, for a random one of them.
inline constexpr const char* find_colour_room_stem = "rmfindcolor";
inline constexpr const char* find_colour_jump_type = "obj_find_color_next_room";
const std::vector<FindColourRoom>& find_colour_rooms();

// The scale the things are placed at, and the picture each thing shows there (the table
// names the things by the card set picture of the same thing).
inline constexpr double thing_scale = 0.45;
std::string shown_picture(std::string_view thing);
std::vector<rt::Picture> find_colour_pictures();

inline constexpr const char* find_colour_prompt = "snd_lets_tap_the_color";
inline constexpr int request_frames = 5;  // from the room's start to the request
inline constexpr int word_frames = 90;    // from the request to the colour word
inline constexpr int vanish_frames = 4;   // from the last release on a thing to its going
inline constexpr double shrink_by = 0.1;  // at each release on a thing of the colour
// A thing never shrinks below what a fingertip can still find: about 120 units across.
inline constexpr double smallest_size = 120;
inline constexpr int wrong_shake = 5;

}  // namespace tapgames
