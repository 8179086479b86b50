#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/room_layout.h"
#include "runtime/room.h"

namespace rooms {

// The paging buttons of a chain.
struct Pager {
    const char* previous;
    const char* next;
};
inline constexpr Pager numbers_pager{"obj_numbers_previous_btn", "obj_numbers_next_btn"};
inline constexpr Pager spelling_pager{"obj_num_spell_previous", "obj_num_spell_next"};
inline constexpr Pager shapes_pager{"obj_shapes_learn_previous", "obj_shapes_learn_next"};

// The paging buttons of room `index` of a chain of `count` rooms: none back from the first
// room, none on from the last, so that paging never leads out of the chain.
void add_pager(rt::RoomDef& room, const Pager& pager, int index, int count);

// The way back from an activity to its menu: by its entry room where that is special (the
// tracing rooms, transport), else by the menu whose box opens it.
rt::Placement way_back(std::string_view entry);
// Every type that serves as a way back.
std::vector<std::string> way_back_types();

// A paged chain of rooms: each room starts with the banner hidden and the backdrop (if any),
// then holds what `content` places for room `index`, then the pager, then the way back of
// the chain's entry room (its first room).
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

}  // namespace rooms
