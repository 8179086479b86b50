// Walks every box of every menu through the real carousel, with swipes and taps only, and
// comes back by each activity's own way back.
#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::centre_x;
using shell_test::centre_y;
using shell_test::Menu;

class MenuWalk : public Menu {
protected:
    // Opens a menu from the main menu.
    void reach(const std::string& menu) {
        if (menu == "rm_main") return;
        open_box(menu.back() - '0');
        ASSERT_EQ(sim.room(), menu);
        close_ad();
        settle();
    }
    // Leaves an activity by the way back that stands in its entry room.
    void leave() {
        for (const std::string& b : shell::way_back_types()) {
            if (rt::Instance* button = sim.first(b)) {
                sim.tap(button->x, button->y);
                sim.step(25);
                return;
            }
        }
        FAIL() << "no way back in " << sim.room();
    }
};

TEST_F(MenuWalk, EveryBoxOpensItsRoomAndEveryRoomLeadsBack) {
    for (const shell::MenuEntry& e : shell::menu_table()) {
        SCOPED_TRACE(e.menu + " box " + std::to_string(e.box));
        reach(e.menu);
        open_box(e.box);
        EXPECT_EQ(sim.room(), e.opens);
        if (shell::menu_boxes(e.opens) > 0) {
            close_ad();
            const rt::Instance& back = sim.only("obj_sub_menu_back_btn");
            sim.tap(back.x, back.y);
            sim.step(25);
            EXPECT_EQ(sim.room(), "rm_main");
        } else {
            leave();
            const std::string back_in = sim.room();
            EXPECT_TRUE(back_in == e.menu || back_in == "rm_main") << back_in;
            close_ad();
            settle();
            if (back_in == e.menu) {
                EXPECT_EQ(centred(), e.box);
            }
        }
        // Back to the main menu for the next row.
        if (sim.room() != "rm_main") {
            const rt::Instance& back = sim.only("obj_sub_menu_back_btn");
            sim.tap(back.x, back.y);
            sim.step(25);
        }
        ASSERT_EQ(sim.room(), "rm_main");
        settle();
    }
}

}  // namespace
