#include "tapgames/patterns/pattern_controller.h"

#include "kit/room_layout.h"
#include "runtime/world.h"

namespace tapgames {

void PatternController::on_create() {
    game().create(variant_.close_button, kit::close_x, kit::close_y, 0);
    game().play(prompt_sound, 1);
    set_countdown(0, layout_delay);
}

// The same order in every row, wherever the question mark stands: its walls come right
// after it, before the buttons that bounce off them.
void PatternController::on_countdown(int index) {
    if (index != 0) return;
    const PatternRow* row = row_of(variant_, game().room_name());
    if (row == nullptr) return;
    for (const Slot slot : {Slot::left, Slot::middle, Slot::right}) {
        const int item = row->first + static_cast<int>(slot);
        game().create(slot == row->gap ? variant_.question_mark : variant_.card(item), x_of(slot),
                      top_y, 0);
    }
    for (const Slot slot : {Slot::left, Slot::middle, Slot::right}) {
        game().create(variant_.button(row->buttons[static_cast<std::size_t>(slot)]), x_of(slot),
                      button_y, 0);
    }
}

}  // namespace tapgames
