// Plays the drag activities as a child would, by real drags only: twenty matching rooms
// one after another from the menu's first room, and the four shadow rooms round to the
// first again. The harness fails the test on any request for a room that does not exist.
#include <gtest/gtest.h>

#include "matching/number_matching.h"
#include "matching/shape_shadows.h"
#include "tests/harness/sim.h"

namespace {

// A drag as a finger makes it: down on the piece, a few moves on the way, up on the target.
void drag(harness::Sim& sim, double from_x, double from_y, double to_x, double to_y) {
    sim.press(from_x, from_y);
    sim.step();
    for (int k = 1; k <= 4; ++k) {
        sim.move(from_x + (to_x - from_x) * k / 4, from_y + (to_y - from_y) * k / 4);
        sim.step();
    }
    sim.release();
    sim.step();
}

const matching::MatchingRow& row_of(const std::string& room) {
    for (const matching::MatchingRow& row : matching::matching_table()) {
        if (row.room == room) return row;
    }
    throw std::runtime_error("no row for " + room);
}

TEST(DragWalk, TwentyMatchingRoomsByRealDrags) {
    harness::Sim sim;
    sim.goto_room("rmmatching1");
    for (int solved = 0; solved < 20; ++solved) {
        const std::string room = sim.room();
        SCOPED_TRACE(room);
        ASSERT_EQ(room.rfind("rmmatching", 0), 0u);
        if (solved > 0) {
            EXPECT_NE(room, "rmmatching1");
        }
        const matching::MatchingRow& row = row_of(room);
        sim.step(6);  // the cards come 5 frames after the room starts
        std::int64_t last_drop = 0;
        for (const int n : row.cards) {
            const rt::Instance* card = sim.first(matching::card_name(n));
            const rt::Instance* slot = sim.first(matching::slot_name(n));
            ASSERT_NE(card, nullptr);
            ASSERT_NE(slot, nullptr);
            drag(sim, card->x, card->y, slot->x, slot->y);
            last_drop = sim.frame();
            EXPECT_EQ(sim.first(matching::card_name(n)), nullptr);
            EXPECT_NE(sim.first(matching::filled_slot_name(n)), nullptr);
            sim.step(3);
        }
        ASSERT_EQ(sim.game().count(matching::matching_timer), 1);
        // The jump comes 70 frames after the last drop; a room may lead to itself, and then
        // it starts afresh.
        const std::size_t rooms_before = sim.events("room").size();
        for (int i = 0; i < 80 && sim.events("room").size() == rooms_before; ++i) sim.step();
        const auto rooms = sim.events("room");
        ASSERT_EQ(rooms.size(), rooms_before + 1);
        EXPECT_EQ(rooms.back().frame, last_drop + 70);
    }
}

TEST(DragWalk, TheFourShadowRoomsRoundToTheFirst) {
    harness::Sim sim;
    sim.goto_room("rm_shapes_shadow_01");
    for (int k = 1; k <= 5; ++k) {
        const std::string room = "rm_shapes_shadow_0" + std::to_string(k == 5 ? 1 : k);
        ASSERT_EQ(sim.room(), room);
        if (k == 5) break;
        sim.step(30);
        for (const matching::ShapeRow& row : matching::shadow_chains()[k - 1]) {
            const rt::Instance* piece = sim.first(matching::piece_name(row.shape));
            const rt::Instance* shadow = sim.first(matching::shadow_name(row.shape));
            ASSERT_NE(piece, nullptr) << row.shape;
            ASSERT_NE(shadow, nullptr) << row.shape;
            const double x = shadow->x;
            const double y = shadow->y;
            drag(sim, piece->x, piece->y, x, y);
            EXPECT_EQ(sim.first(matching::shadow_name(row.shape)), nullptr) << row.shape;
            const rt::Instance* placed = sim.first(matching::placed_name(row.shape));
            ASSERT_NE(placed, nullptr) << row.shape;
            EXPECT_EQ(placed->x, x);
            EXPECT_EQ(placed->y, y);
            sim.step(20);  // the next piece grows in
        }
        ASSERT_TRUE(sim.step_until_room(
            k == 4 ? "rm_shapes_shadow_01" : "rm_shapes_shadow_0" + std::to_string(k + 1), 100));
    }
}

}  // namespace
