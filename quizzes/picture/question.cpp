#include "kit/room_layout.h"
#include "quizzes/picture/quiz_objects.h"
#include "runtime/world.h"

namespace quizzes {

void Question::on_create() {
    if (member_.reseeds) game().randomize();
    set_countdown(0, lay_out_delay);
    if (!member_.close.empty()) game().create(member_.close, kit::close_x, kit::close_y, 0);
}

void Question::on_countdown(int index) {
    if (index == 0) {
        lay_out();
        game().play(prompt_sound, member_.priority);
        set_countdown(1, member_.voice_delay);
    } else if (index == 1) {
        game().play(member_.voice, member_.priority);
    }
}

// Both wrong picks are drawn from the question's own stream before the right card, which
// draws a new seed when it is created, comes into being.
void Question::lay_out() {
    if (member_.right_card.empty()) return;
    std::array<int, 2> wrong{pick_wrong(), pick_wrong()};
    std::size_t next = 0;
    for (const Slot slot : slots) {
        if (slot != member_.right_slot) {
            game().create_at_place(wrong[next++], slot_x(slot), slot_y, 0);
        }
    }
    game().create(member_.right_card, slot_x(member_.right_slot), slot_y, 0);
}

// A uniform pick among the quiz's wrong cards, the item's own left out.
int Question::pick_wrong() {
    const bool skips = member_.own_wrong.has_value();
    int k = game().random().range(0, member_.wrong_count - 1 - (skips ? 1 : 0));
    if (skips && k >= *member_.own_wrong) ++k;
    return member_.wrong_first + k;
}

}  // namespace quizzes
