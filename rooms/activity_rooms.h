#pragma once

#include <vector>

#include "runtime/room.h"

namespace rooms {

// The room chains of the activities, each a function giving the chain's rooms in room
// order, its entry room first. An activity not listed in activity_rooms.cpp has only a
// stand-in entry room.
std::vector<rt::RoomDef> card_set_rooms(const char* entry);
std::vector<rt::RoomDef> number_and_word_rooms(const char* entry);

}  // namespace rooms
