#include <string>

#include "kit/room_layout.h"
#include "quizzes/arithmetic/parts.h"
#include "quizzes/arithmetic/problem_table.h"

namespace quizzes {

// One room per row of the problem table, rmmaths1 first: each holds the controller, which
// creates the close button and lays out the problem, over the backdrop.
std::vector<rt::RoomDef> ArithmeticParts::rooms() {
    std::vector<rt::RoomDef> all;
    const int count = static_cast<int>(problem_table().size());
    for (int n = 1; n <= count; ++n) {
        all.push_back({.name = maths_room(n),
                       .placements = {{.type = kit::hide_banner},
                                      kit::backdrop("spr_bg_maths"),
                                      kit::at(maths_controller_type, 0, 0)}});
    }
    return all;
}

}  // namespace quizzes
