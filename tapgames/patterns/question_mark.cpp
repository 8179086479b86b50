/*
 * Sets both walls on the room's horizontal centre, at the two heights its variant gives.
 */
#include "tapgames/patterns/question_mark.h"

#include "kit/room_layout.h"
#include "runtime/world.h"

namespace tapgames {

void QuestionMark::on_create() {
    game().create(variant_.wall, kit::centre_x, variant_.upper_wall_y, 0);
    game().create(variant_.wall, kit::centre_x, variant_.lower_wall_y, 0);
}

}  // namespace tapgames
