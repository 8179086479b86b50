#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace cards {

// The card sets as one part of the app: the talking cards of the letters, colours, shapes,
// fruits and vegetables, animals, transport, body parts and seasons, their rooms (one
// paged chain per activity, its entry room first), the sounds the cards say, their pictures
// and the cooker's drawings of the things without an emoji.
struct CardSetParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

// Number learning, spelling and tracing, letter tracing, the letter-for-word cards and the
// shape examples, in the same shape.
struct NumberParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace cards
