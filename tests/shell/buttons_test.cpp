/*
 * Drives the app's buttons with a simulated finger and counts frames until the harness logs a room
 * change, an opened page, a share or the end of the app. The Menu fixture brings the app to
 * rm_main first, and a press, move or release takes effect in the next frame that runs. The
 * release frame counts as frame 1, so an action due on frame n shows n - 1 frames after it. Close
 * buttons act on frame 5 and wiggling ones on frame 20, and the two kinds treat a second release
 * differently.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "shell/button_action.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::Menu;

TEST_F(Menu, CloseButtonGrowsWhilePressedAndShrinksWhenTheFingerSlidesOff) {
    sim.goto_room("rm_numbers_01");
    rt::Instance& close = sim.only("obj_Numbers_close");
    sim.press(1856, 64);
    sim.step();
    EXPECT_DOUBLE_EQ(close.xscale, 1.3);
    EXPECT_DOUBLE_EQ(close.yscale, 1.3);
    sim.step(3);
    EXPECT_DOUBLE_EQ(close.xscale, 1.3);  // once per press, not per frame
    sim.move(1500, 500);
    sim.step();
    EXPECT_DOUBLE_EQ(close.xscale, 1.0);
    sim.release();
    // Ten frames are twice what a counted release needs, so staying in the room shows that a
    // release off the button starts no countdown.
    sim.step(10);
    EXPECT_EQ(sim.room(), "rm_numbers_01");
}

TEST_F(Menu, CloseButtonActsOnTheFifthFrameCountingTheRelease) {
    sim.goto_room("rm_numbers_01");
    sim.press(1856, 64);
    sim.step();
    sim.release();
    sim.step();  // release frame: the first of five
    EXPECT_DOUBLE_EQ(sim.only("obj_Numbers_close").xscale, 1.0);
    sim.step(3);
    EXPECT_EQ(sim.room(), "rm_numbers_01");
    sim.step();
    EXPECT_EQ(sim.room(), "rm_sub1");
    EXPECT_TRUE(sim.events("play").size() == 1);  // only the greeting: the button is silent
}

// The close button's wait starts over with a new release. The first release alone would change the
// room within the three frames run after the second one, so the first room check fails if the old
// countdown survives.
TEST_F(Menu, ASecondReleaseRestartsTheFourFrames) {
    sim.goto_room("rm_numbers_01");
    sim.tap(1856, 64);
    sim.step();
    sim.tap(1856, 64);  // released two frames after the first release
    sim.step(3);
    EXPECT_EQ(sim.room(), "rm_numbers_01");
    sim.step();
    EXPECT_EQ(sim.room(), "rm_sub1");
}

// The place of the release decides, not that of the press. Five frames are enough because the
// release frame is itself the first of the five.
TEST_F(Menu, AReleaseCountsWhereverThePressBegan) {
    sim.goto_room("rm_numbers_01");
    sim.press(1500, 500);
    sim.step();
    sim.move(1856, 64);
    sim.step();
    sim.release();
    sim.step(5);
    EXPECT_EQ(sim.room(), "rm_sub1");
}

// Every close button and where it leads.
struct CloseCase {
    const char* room;
    const char* button;
    const char* leads_to;
};

class CloseButtons : public Menu, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButtons, LeadBackToTheirMenu) {
    const CloseCase c = GetParam();
    sim.goto_room(c.room);
    const rt::Instance& b = sim.only(c.button);
    sim.tap(b.x, b.y);
    // 25 frames leave room for obj_sub_menu_back_btn, which acts on frame 20, as well as for close
    // buttons that need only five.
    sim.step(25);
    EXPECT_EQ(sim.room(), c.leads_to) << c.button;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseButtons,
    testing::Values(CloseCase{"rm_numbers_01", "obj_Numbers_close", "rm_sub1"},
                    CloseCase{"rm_alphabet_a", "obj_alphabet_close", "rm_sub2"},
                    CloseCase{"rm_color_learn_01", "obj_colors_close", "rm_sub3"},
                    CloseCase{"rm_shapes_learn_01", "obj_shapes_close", "rm_sub4"},
                    CloseCase{"rm_learn_01", "obj_FV_close", "rm_sub5"},
                    CloseCase{"rm_pets_01", "obj_animals_close", "rm_sub6"},
                    CloseCase{"rm_transport_01", "obj_transport_close", "rm_main"},
                    CloseCase{"rm_tracing_num_0", "obj_numbers_tracing_back", "rm_sub1"},
                    CloseCase{"rm_tracing_alpha_a", "obj_alphabet_tracing_back", "rm_sub2"},
                    CloseCase{"rm_seasons_01", "obj_sub_menu_back_btn", "rm_main"}));

TEST_F(Menu, ACloseButtonCreatedAtRunTimeRestsAtScaleOne) {
    sim.goto_room("rm_numbers_01");
    rt::Instance* made = sim.game().create("obj_Numbers_close", 1856, 64, 0);
    ASSERT_NE(made, nullptr);
    sim.press(1856, 64);
    sim.step();
    EXPECT_DOUBLE_EQ(made->xscale, 1.3);
    sim.release();
    // Just one frame follows the release, so the room is still open when the scale is read; the
    // button would leave it on the fifth.
    sim.step();
    EXPECT_DOUBLE_EQ(made->xscale, 1.0);
}

// Width and height of a wiggle button in each frame, counting the release frame as 1.
const double wiggle_table[20][2] = {
    {0.99, 1.01}, {0.98, 1.02}, {0.97, 1.03}, {0.96, 1.04}, {0.96, 1.05},
    {0.97, 1.04}, {0.98, 1.03}, {0.99, 1.02}, {1.00, 1.01}, {1.00, 1.00},
    {1.01, 0.99}, {1.02, 0.98}, {1.03, 0.97}, {1.04, 0.96}, {1.05, 0.96},
    {1.04, 0.97}, {1.03, 0.98}, {1.02, 0.99}, {1.01, 1.00}, {1.00, 1.00},
};

TEST_F(Menu, RateButtonWigglesAndOpensTheStorePageOnThe20thFrame) {
    rt::Instance& rate = sim.only("obj_menu_rate_btn");
    sim.press(rate.x, rate.y);
    sim.step();
    sim.release();
    for (int f = 1; f <= 20; ++f) {
        sim.step();
        // The tolerance is half the table's step of 0.01, so a wiggle that runs one step early or
        // late fails.
        EXPECT_NEAR(rate.xscale, wiggle_table[f - 1][0], 0.005) << "frame " << f;
        EXPECT_NEAR(rate.yscale, wiggle_table[f - 1][1], 0.005) << "frame " << f;
        EXPECT_EQ(sim.events("open").size(), f == 20 ? 1u : 0u) << "frame " << f;
        if (f == 1) {
            EXPECT_EQ(sim.sounds_since(sim.frame()),
                      (std::vector<harness::PlayedSound>{{"snd_button", 0, sim.frame()}}));
        }
    }
    // An exact comparison, unlike the one in the loop: the wiggle has to end on 1.0 itself, with
    // no rounding residue left from its small steps.
    EXPECT_EQ(rate.xscale, 1.0);
    EXPECT_EQ(rate.yscale, 1.0);
    EXPECT_EQ(sim.events("open")[0].text, shell::with_language(build_settings::store_app));
}

TEST_F(Menu, TwoQuickReleasesClickTwiceAndActOnce) {
    rt::Instance& more = sim.only("obj_more_apps_button");
    sim.tap(more.x, more.y);
    const std::int64_t first = sim.frame();
    sim.step(3);
    sim.tap(more.x, more.y);
    sim.step(30);
    EXPECT_EQ(sim.sounds_since(first).size(), 2u);
    const auto opened = sim.events("open");
    ASSERT_EQ(opened.size(), 1u);
    // The 20th frame counted from the first release. The second release clicks but does not
    // restart the wait, unlike on a close button, and it opens no second page.
    EXPECT_EQ(opened[0].frame, first + 19);
    // Used: a further release clicks and acts in that same frame.
    sim.tap(more.x, more.y);
    ASSERT_EQ(sim.events("open").size(), 2u);
    EXPECT_EQ(sim.events("open")[1].frame, sim.frame());
}

TEST_F(Menu, CloseTheAppEndsOnFrame70Or90AfterASecondReleaseOnFrame40) {
    for (const bool again : {false, true}) {
        // Each pass needs an app of its own, because a pass runs until its app has ended.
        harness::Sim app;
        ASSERT_TRUE(app.step_until_room("rm_main"));
        const rt::Instance& exit = app.only("obj_menu_close_btn");
        app.press(exit.x, exit.y);
        app.step();
        app.release();
        app.step();
        const std::int64_t released = app.frame();
        EXPECT_EQ(app.sounds_since(released),
                  (std::vector<harness::PlayedSound>{{"snd_good_bye", 0, released}}));
        if (again) {
            app.step(37);
            app.tap(exit.x, exit.y);  // pressed on frame 39, released on frame 40
            // Checks the test's own timing: 37 frames after frame 1 is frame 38, and the tap adds
            // one frame for the press and one for the release.
            EXPECT_EQ(app.frame() - released + 1, 40);
            EXPECT_EQ(app.sounds_since(released).size(), 2u);
        }
        app.step(200);
        const auto ended = app.events("end");
        ASSERT_EQ(ended.size(), 1u);
        // The second release puts the end off by 20 frames. It does not start the wait of 70 over,
        // which would end the app on frame 40 + 69 = 109.
        EXPECT_EQ(ended[0].frame - released + 1, again ? 90 : 70);
    }
}

TEST_F(Menu, ShareSharesTheStorePageWithoutTheLanguage) {
    const rt::Instance& share = sim.only("obj_menu_share_btn");
    sim.tap(share.x, share.y);
    sim.step(19);
    const auto shared = sim.events("share");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].text, build_settings::store_app);
    // The text already equals store_app, so this guards the setting itself: the language must be
    // joined on by with_language and not be part of the stored address.
    EXPECT_EQ(shared[0].text.find("hl=en"), std::string::npos);
}

TEST(StoreAddress, LanguageJoinsWithQuestionMarkOrAmpersand) {
    EXPECT_EQ(shell::with_language("https://x.org/apps"), "https://x.org/apps?hl=en");
    EXPECT_EQ(shell::with_language("https://x.org/apps?id=a.b"), "https://x.org/apps?id=a.b&hl=en");
}

TEST_F(Menu, ButtonDepths) {
    EXPECT_EQ(sim.only("obj_menu_rate_btn").depth, 0);
    enter("rm_sub1");
    EXPECT_EQ(sim.only("obj_sub_menu_back_btn").depth, -50);
    sim.goto_room("rm_tracing_num_0");
    EXPECT_EQ(sim.only("obj_numbers_tracing_back").depth, -50);
    rt::Instance* next = sim.game().create("obj_shapes_learn_next", 100, 100, 0);
    rt::Instance* prev = sim.game().create("obj_shapes_learn_previous", 100, 100, 0);
    rt::Instance* pad_next = sim.game().create("obj_coloring_next_btn", 100, 100, 0);
    // The three create calls differ only in the type name, so the differing depths come from the
    // types. They must hold at once, as no frame runs in between.
    EXPECT_EQ(next->depth, -1);
    EXPECT_EQ(prev->depth, -1);
    EXPECT_EQ(pad_next->depth, -50);
}

TEST_F(Menu, BackButtonLeadsToTheMainMenu) {
    // enter also closes a full-screen ad if one shows; otherwise the tap meant for the back button
    // would be spent on closing the ad.
    enter("rm_sub3");
    const rt::Instance& back = sim.only("obj_sub_menu_back_btn");
    sim.tap(back.x, back.y);
    sim.step(18);
    EXPECT_EQ(sim.room(), "rm_sub3");
    sim.step();
    EXPECT_EQ(sim.room(), "rm_main");
}

}  // namespace
