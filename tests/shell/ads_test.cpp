#include <gtest/gtest.h>

#include "build_settings.h"
#include "runtime/json.h"
#include "tests/shell/shell_fixture.h"

namespace {

std::vector<std::string> ad_calls(const harness::Sim& sim) {
    std::vector<std::string> calls;
    for (const auto& e : sim.events("ad")) calls.push_back(e.text);
    return calls;
}

TEST(Ads, StartUpInitialisesConfiguresAndLoadsOnInitialize) {
    harness::Sim sim;
    EXPECT_EQ(ad_calls(sim),
              (std::vector<std::string>{
                  "initialize", std::string("banner_unit ") + build_settings::banner_id,
                  std::string("interstitial_unit ") + build_settings::interstitial_id,
                  "child_directed 1"}));
    sim.step(rt::LocalAds::answer_delay);
    const auto debug = sim.events("debug");
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0].text,
              "Admob: " + rt::json_encode({{"type", "AdMob"}, {"event", "initialize"}}));
    EXPECT_EQ(ad_calls(sim).back(), "load_interstitial");
}

TEST(Ads, BannerInTheMenusHiddenInTheActivities) {
    harness::Sim sim;
    sim.step_until_room("rm_main");
    EXPECT_EQ(ad_calls(sim).back(), "create_banner 0 1");
    EXPECT_TRUE(sim.platform().local_ads().banner_visible());
    sim.goto_room("rm_numbers_01");
    EXPECT_EQ(ad_calls(sim).back(), "hide_banner");
    EXPECT_FALSE(sim.platform().local_ads().banner_visible());
    sim.step(rt::LocalAds::banner_delay);
    // The banner's answer is written and changes nothing.
    EXPECT_EQ(sim.events("debug").back().text,
              "Admob: " + rt::json_encode({{"type", "AdMob"}, {"event", "Banner_onAdLoaded"}}));
}

TEST(Ads, ShowBeforeTheFirstLoadOnlyAsksAgainThenShowsOnceLoaded) {
    harness::Sim sim;
    sim.goto_room("rm_sub1");  // frame 1: the first interstitial has only just been asked for
    auto calls = ad_calls(sim);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "load_interstitial"), 2);
    EXPECT_EQ(calls.back(), "load_interstitial");
    EXPECT_FALSE(sim.platform().local_ads().covers_app());
    sim.step(rt::LocalAds::interstitial_delay);
    sim.goto_room("rm_sub2");
    EXPECT_EQ(ad_calls(sim).back(), "show_interstitial");
    EXPECT_TRUE(sim.platform().local_ads().covers_app());
    sim.tap(5, 5);
    // Shown: the next show only asks for one, the one after shows it.
    sim.goto_room("rm_sub3");
    EXPECT_EQ(ad_calls(sim).back(), "load_interstitial");
    sim.step(rt::LocalAds::interstitial_delay);
    sim.goto_room("rm_sub4");
    EXPECT_EQ(ad_calls(sim).back(), "show_interstitial");
}

// Answers of other types, or without one, write nothing.
TEST(Ads, AnswersOfOtherTypesAreDropped) {
    harness::Sim sim;
    rt::Instance& admob = sim.only("admob");
    const std::size_t before = sim.events("debug").size();
    admob.on_ad_answer({{"event", "initialize"}});
    admob.on_ad_answer({{"type", "Other"}, {"event", "initialize"}});
    EXPECT_EQ(sim.events("debug").size(), before);
    admob.on_ad_answer({{"type", "AdMob"}, {"event", "Something_new"}});
    EXPECT_EQ(sim.events("debug").size(), before + 1);
    EXPECT_NE(ad_calls(sim).back(), "load_interstitial");
}

}  // namespace

// A full-screen ad that covers a sub-menu: the tap that closes it, its press and release
// on the centred box in different frames or in one, reaches nothing beneath: no sound, no
// room, no glide. The next tap opens the box.
class CoveringAd : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.step_until_room("rm_main"));
        sim.step(rt::LocalAds::interstitial_delay);
        sim.goto_room("rm_sub1");
        ASSERT_TRUE(sim.platform().local_ads().covers_app());
    }
    harness::Sim sim;
};

TEST_P(CoveringAd, TheClosingTapGoesNoFurther) {
    const std::int64_t from = sim.frame();
    sim.press(960, 540);
    if (GetParam() > 0) sim.step(GetParam());
    sim.release();
    sim.step();
    EXPECT_FALSE(sim.platform().local_ads().covers_app());
    sim.step(30);
    EXPECT_EQ(sim.room(), "rm_sub1");
    EXPECT_TRUE(sim.sounds_since(from).empty());
    EXPECT_EQ(dynamic_cast<shell::ScrollMemory&>(sim.only("obj_save")).globals().scroll, 0);
    sim.tap(960, 540);
    sim.step();
    EXPECT_EQ(sim.room(), "rm_numbers_01");
}
INSTANTIATE_TEST_SUITE_P(PressAndRelease, CoveringAd, testing::Values(0, 1, 5));
