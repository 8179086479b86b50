// The colouring pages: their order, what stands in each, the page buttons along them and
// the back button to the main menu.
#include <gtest/gtest.h>

#include "app/app_catalogue.h"
#include "runtime/geometry.h"
#include "shell/menu_table.h"
#include "tests/colouring/colouring_fixture.h"

namespace {

using namespace colouring_test;

// Pads to two digits: 1 gives "rm_coloring_01", 12 gives "rm_coloring_12".
std::string page(int n) {
    return std::string("rm_coloring_") + (n < 10 ? "0" : "") + std::to_string(n);
}

// Counts up from page 1 to the first name without a room, so added pages are covered without a
// change here. A gap in the numbering ends the count.
int page_count(const rt::Game& game) {
    int n = 0;
    while (rt::GameProbe::room_index_of(game, page(n + 1)) >= 0) ++n;
    return n;
}

TEST_F(Pad, ThePagesStandInRoomOrderEachWithItsOwnOutlineClearOfTheTools) {
    EXPECT_EQ(shell::menu_target("rm_main", 7), "rm_coloring_01");
    const int count = page_count(sim->game());
    ASSERT_GE(count, 8);
    const int first = rt::GameProbe::room_index_of(sim->game(), page(1));
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(page(n));
        // Pages must stand next to each other in the room order: page 3 has the index of page 1
        // plus 2.
        EXPECT_EQ(rt::GameProbe::room_index_of(sim->game(), page(n)), first + n - 1);
        enter(page(n));
        step_to(1);
        EXPECT_EQ(sim->all("obj_notepad").size(), 1u);
        // The outline's number is not padded, unlike the room's: page 1 holds
        // "obj_coloring_out_1".
        const rt::Instance& outline = sim->only("obj_coloring_out_" + std::to_string(n));
        EXPECT_EQ(outline.depth, -50);
        EXPECT_EQ(sim->all("obj_coloring_previous_btn").size(), n > 1 ? 1u : 0u);
        EXPECT_EQ(sim->all("obj_coloring_next_btn").size(), n < count ? 1u : 0u);
        const rt::Instance& back = sim->only("obj_sub_menu_back_btn");
        // Nothing one taps lies on another, and the outline stays on the canvas.
        std::vector<const rt::Instance*> buttons{&back};
        for (const char* t : {"obj_brush_small", "obj_brush_medium", "obj_brush_large", "obj_erase",
                              "obj_coloring_previous_btn", "obj_coloring_next_btn"}) {
            // A button the page lacks adds nothing, so the first and last pages need no case of
            // their own.
            for (const rt::Instance* i : sim->all(t)) buttons.push_back(i);
        }
        const rt::Box o = *rt::hit_box(outline);
        // The palette strip begins at x 1750. The outline, and each button below, must end to the
        // left of it.
        EXPECT_LT(o.right, 1750);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_FALSE(rt::overlap(*buttons[i], outline)) << buttons[i]->type().name;
            EXPECT_LT(rt::hit_box(*buttons[i])->right, 1750) << buttons[i]->type().name;
            // Starting at i + 1 compares each pair once and no button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(rt::overlap(*buttons[i], *buttons[j]))
                    << buttons[i]->type().name << " and " << buttons[j]->type().name;
            }
        }
    }
}

TEST_F(Pad, ThePageButtonsTurnThePagesOnTheTwentiethFrameAndTheBackButtonLeadsHome) {
    const int count = page_count(sim->game());
    for (int n = 1; n < count; ++n) {
        const rt::Instance& next = sim->only("obj_coloring_next_btn");
        press_at(now() + 1, next.x, next.y);
        const std::int64_t released = now() + 1;
        release_at(released);
        // With the release frame counted as the first, released + 18 is the nineteenth and still
        // shows the old page; released + 19 is the twentieth and shows the next one.
        step_to(released + 18);
        ASSERT_EQ(sim->room(), page(n));
        // The whole list is compared, so the sound must be heard exactly once, in the frame of the
        // release.
        EXPECT_EQ(sounds_named("snd_button"), (std::vector{heard("snd_button", 0, released)}));
        step_to(released + 19);
        ASSERT_EQ(sim->room(), page(n + 1));
        // Moves the zero of the frame count to the page just opened, so the next round's times are
        // counted from there.
        start = sim->frame();
    }
    for (int n = count; n > 1; --n) {
        const rt::Instance& previous = sim->only("obj_coloring_previous_btn");
        tap(previous.x, previous.y);
        // The way back only asks that each page opens within 20 frames; the exact frame was
        // checked on the way forward.
        ASSERT_TRUE(sim->step_until_room(page(n - 1), 20));
    }
    // The loop has ended on page 1, so the main menu is reached from there.
    const rt::Instance& back = sim->only("obj_sub_menu_back_btn");
    tap(back.x, back.y);
    ASSERT_TRUE(sim->step_until_room("rm_main", 20));
}

}  // namespace
