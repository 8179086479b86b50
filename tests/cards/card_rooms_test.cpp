// Every card activity opened from its menu box, paged from its first room to its last and
// back, and left by its way back to the menu that opened it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/cards/talking_card.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::centre_x;
using shell_test::centre_y;

struct Chain {
    const char* menu;
    int box;
    const char* entry;
    int rooms;
    const char* way_back;
    const char* next;
    const char* previous;
};

constexpr const char* next = "obj_numbers_next_btn";
constexpr const char* previous = "obj_numbers_previous_btn";

const Chain chains[] = {
    {"rm_sub2", 1, "rm_alphabet_a", 26, "obj_alphabet_close", next, previous},
    {"rm_sub2", 2, "rm_abc_small_a", 26, "obj_alphabet_close", next, previous},
    {"rm_sub2", 4, "rm_phonics_a", 26, "obj_alphabet_close", next, previous},
    {"rm_sub3", 1, "rm_color_learn_01", 11, "obj_colors_close", next, previous},
    {"rm_sub3", 2, "rm_color_exm_01", 11, "obj_colors_close", next, previous},
    {"rm_sub4", 1, "rm_shapes_learn_01", 15, "obj_shapes_close", "obj_shapes_learn_next",
     "obj_shapes_learn_previous"},
    {"rm_sub5", 1, "rm_learn_fruits_01", 21, "obj_FV_close", next, previous},
    {"rm_sub5", 2, "rm_learn_01", 24, "obj_FV_close", next, previous},
    {"rm_sub6", 1, "rm_bird_01", 10, "obj_animals_close", next, previous},
    {"rm_sub6", 2, "rm_farm_01", 10, "obj_animals_close", next, previous},
    {"rm_sub6", 3, "rm_insects_01", 9, "obj_animals_close", next, previous},
    {"rm_sub6", 4, "rm_pets_01", 6, "obj_animals_close", next, previous},
    {"rm_sub6", 5, "rm_sea_01", 11, "obj_animals_close", next, previous},
    {"rm_sub6", 6, "rm_wild_01", 10, "obj_animals_close", next, previous},
    {"rm_main", 8, "rm_transport_01", 12, "obj_transport_close", next, previous},
    {"rm_main", 9, "rm_body_parts_01", 9, "obj_sub_menu_back_btn", next, previous},
    {"rm_main", 10, "rm_seasons_01", 4, "obj_sub_menu_back_btn", next, previous},
};

class CardRooms : public shell_test::Menu, public testing::WithParamInterface<Chain> {
protected:
    // Brings box n to the centre by tapping its right neighbour, box by box, and opens it.
    void open_box(int n) {
        while (centred() != n) {
            sim.tap(1700, centre_y);
            settle();
        }
        sim.tap(centre_x, centre_y);
        sim.step(2);
    }
    void tap_button(const char* type) {
        const rt::Instance& b = sim.only(type);
        sim.tap(b.x, b.y);
        sim.step(25);
    }
    // What every room of the chain holds: cards that no other room of the chain shows, its
    // way back, and the paging buttons that lead to a room of the same chain.
    void check_room(const Chain& c, int index) {
        SCOPED_TRACE(sim.room());
        std::string cards;
        for (const auto& inst : rt::GameProbe::instances(sim.game())) {
            if (dynamic_cast<const kit::cards::TalkingCard*>(inst.get()) != nullptr) {
                cards += inst->type().name + " ";
            }
        }
        EXPECT_FALSE(cards.empty());
        EXPECT_TRUE(shown.insert(cards).second) << cards << "already shown";
        EXPECT_EQ(sim.all(c.way_back).size(), 1u);
        EXPECT_EQ(sim.all(c.previous).size(), index > 0 ? 1u : 0u);
        EXPECT_EQ(sim.all(c.next).size(), index + 1 < c.rooms ? 1u : 0u);
    }

    std::set<std::string> shown;
};

TEST_P(CardRooms, OpenFromTheMenuPageToTheEndAndBackAndLeave) {
    const Chain c = GetParam();
    if (std::string(c.menu) != "rm_main") {
        enter(c.menu);
        settle();
    }
    open_box(c.box);
    ASSERT_EQ(sim.room(), c.entry);
    const int first = sim.game().room_index();
    for (int i = 0; i < c.rooms; ++i) {
        ASSERT_EQ(sim.game().room_index(), first + i);
        check_room(c, i);
        if (i + 1 < c.rooms) tap_button(c.next);
    }
    for (int i = c.rooms - 1; i > 0; --i) {
        tap_button(c.previous);
        ASSERT_EQ(sim.game().room_index(), first + i - 1);
    }
    ASSERT_EQ(sim.room(), c.entry);
    tap_button(c.way_back);
    EXPECT_EQ(sim.room(), c.menu);
    close_ad();
    settle();
    EXPECT_EQ(centred(), c.box);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, CardRooms, testing::ValuesIn(chains),
                         [](const auto& info) { return std::string(info.param.entry); });

}  // namespace
