#pragma once

#include <vector>

#include "kit/pinned_places.h"
#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace cook {
struct Drawing;
}

namespace quizzes {

// The picture quizzes as one part of the app: the number, alphabet, fruit and vegetable
// and colour quizzes, their rooms (one chain each, its entry room first), the prompt they
// say and the cards they show.
struct QuizParts {
    static std::vector<rt::ObjectType> types();
    static std::vector<rt::RoomDef> rooms();
    static std::vector<rt::Sound> sounds();
    static std::vector<rt::Picture> pictures();
    static std::vector<cook::Drawing> drawings();
    // The runs of the object list that its types are picked from by place.
    static std::vector<kit::PinnedRun> object_runs();
};

}  // namespace quizzes
