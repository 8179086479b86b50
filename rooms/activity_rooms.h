#pragma once

#include <optional>
#include <vector>

#include "runtime/room.h"

namespace rooms {

// The room chains of the activities, each a function giving the chain's rooms in room
// order, its entry room first. An activity not listed in activity_rooms.cpp has only a
// stand-in entry room.
std::vector<rt::RoomDef> card_set_rooms(const char* entry);
std::vector<rt::RoomDef> number_and_word_rooms(const char* entry);

// The letter-for-word card that a phonics room holds beside its letter card, for the
// letter 'a' to 'z'; none until those cards stand.
std::optional<rt::Placement> phonics_word_card(char letter);

}  // namespace rooms
