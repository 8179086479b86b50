#pragma once

#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace quizzes {

// The arithmetic problems as one part of the app: the controller, the operand, sign and
// answer cards and the next-room timer, the rooms rmmaths1 to rmmaths82 (one problem each,
// rmmaths1 the entry room), and the cards' pictures. It says nothing of its own: its
// praise and try-again sounds are the shell's, drawn by their places in the sound list.
struct ArithmeticParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
};

}  // namespace quizzes
