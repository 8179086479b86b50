#include "tapgames/patterns/answer_button.h"

#include "kit/shared_names.h"
#include "runtime/world.h"

namespace tapgames {

void AnswerButton::on_create() {
    set_countdown(0, float_delay);
}

void AnswerButton::on_countdown(int index) {
    if (index == 0) vspeed = -1;
}

void AnswerButton::on_collision(rt::Instance&) {
    vspeed = -vspeed;
}

void AnswerButton::on_release() {
    const PatternRow* row = row_of(*member_.variant, game().room_name());
    if (row != nullptr && row->missing() == member_.item) {
        fill_gap(*row);
    } else {
        game().play(kit::snd_no, answer_priority);
    }
}

// The right button goes, and so does the question mark; the item's card takes the gap, the
// timer starts, and the item is said. The handler runs on after the button is destroyed.
void AnswerButton::fill_gap(const PatternRow& row) {
    const PatternVariant& variant = *member_.variant;
    destroy();
    game().destroy_all(variant.question_mark);
    game().create(member_.card, x_of(row.gap), top_y, 0);
    game().create(variant.next_room.name, 10, 10, 0);
    game().play(member_.voice, answer_priority);
}

}  // namespace tapgames
