/*
 * Fills a matching room in two stages, the fixed items at creation and the row's items when
 * countdown 0, set as the last act of on_create, runs out.
 */
#include "matching/matching_controller.h"

#include "kit/room_layout.h"
#include "matching/number_matching.h"
#include "runtime/world.h"

namespace matching {

namespace {
// Behind the slots, which are created at depth 0.
constexpr double panel_depth = 1;
}  // namespace

void MatchingController::on_create() {
    game().create(kit::obj_Numbers_close, kit::close_x, kit::close_y, 0);
    for (const PanelMember& panel : panels()) {
        game().create(panel.name, panel.x, panel_y, panel_depth);
    }
    set_countdown(0, layout_delay);
}

void MatchingController::on_countdown(int index) {
    if (index != 0) {
        return;
    }
    const MatchingRow* row = matching_row(game().room_name());
    if (row == nullptr) {
        return;
    }
    // The index i ties a number to its column: cards[1] stands at x 959.
    for (std::size_t i = 0; i < column_x.size(); ++i) {
        game().create(card_name(row->cards[i]), column_x[i], card_y, 0);
    }
    for (std::size_t i = 0; i < column_x.size(); ++i) {
        game().create(slot_name(row->slots[i]), column_x[i], slot_y, 0);
    }
}

}  // namespace matching
