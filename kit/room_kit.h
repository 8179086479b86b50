#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/room_layout.h"
#include "runtime/room.h"

namespace kit {

// The paging buttons of a chain.
struct Pager {
    const char* previous;
    const char* next;
};
inline constexpr Pager numbers_pager{"obj_numbers_previous_btn", "obj_numbers_next_btn"};
inline constexpr Pager spelling_pager{"obj_num_spell_previous", "obj_num_spell_next"};
inline constexpr Pager shapes_pager{"obj_shapes_learn_previous", "obj_shapes_learn_next"};
inline constexpr Pager colouring_pager{"obj_coloring_previous_btn", "obj_coloring_next_btn"};

// The paging buttons of room `index` of a chain of `count` rooms: none back from the first
// room, none on from the last, so that paging never leads out of the chain.
void add_pager(rt::RoomDef& room, const Pager& pager, int index, int count);

// A paged chain of rooms: each room starts with the banner hidden and the backdrop (if any),
// then holds what `content` places for room `index`, then the pager. The way back to the
// menu comes last, from the menu box that opens the chain's first room.
struct Chain {
    int count;
    std::function<std::string(int index)> room_name;
    const char* backdrop;  // nullptr: the content brings its own
    Pager pager;
};
std::vector<rt::RoomDef> build_chain(
    const Chain& chain, const std::function<void(int index, rt::RoomDef& room)>& content);

// Room names of a chain: "prefix" + the number from 1 in two digits, or + the letter from a.
std::string numbered_room(const std::string& prefix, int index);
std::string lettered_room(const std::string& prefix, int index);

}  // namespace kit
