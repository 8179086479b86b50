// Sound voices, random numbers, time, JSON and the local ad client.
#include <gtest/gtest.h>

#include <set>

#include "runtime/json.h"
#include "runtime/local_ads.h"
#include "runtime/mixer.h"
#include "runtime/random.h"
#include "tests/runtime/probe.h"

namespace {

class FakeOut final : public rt::AudioOut {
public:
    void start(int voice, const rt::Sound& s) override { started.push_back({voice, s.name}); }
    void halt(int voice) override { halted.push_back(voice); }
    int length_frames(const rt::Sound& s) const override { return s.frames; }
    std::vector<std::pair<int, std::string>> started;
    std::vector<int> halted;
};

TEST(Mixer, PlayAndStopInOneFrameMakesNoSound) {
    FakeOut out;
    rt::Mixer mixer(out);
    const rt::Sound s{"s", 30, ""};
    mixer.play(s, 0);
    mixer.stop(s);
    mixer.end_frame(1);
    EXPECT_TRUE(out.started.empty());
    EXPECT_EQ(mixer.playing(1), 0);
}

TEST(Mixer, CopiesOverlapAndStopEndsEveryCopy) {
    FakeOut out;
    rt::Mixer mixer(out);
    const rt::Sound s{"s", 30, ""};
    const rt::Sound t{"t", 30, ""};
    mixer.play(s, 0);
    mixer.play(s, 0);
    mixer.play(t, 0);
    mixer.end_frame(1);
    EXPECT_EQ(mixer.playing(1), 3);
    mixer.stop(s);
    mixer.end_frame(2);
    EXPECT_EQ(mixer.playing(2), 1);
    EXPECT_EQ(mixer.playing(31), 0);  // t ended after its 30 frames
}

TEST(Mixer, FullVoicesStealTheOldestOfTheLowestPriorityNotAboveTheNewOne) {
    FakeOut out;
    rt::Mixer mixer(out);
    std::vector<rt::Sound> sounds;
    for (int i = 0; i < 33; ++i) sounds.push_back({std::to_string(i), 600, ""});
    // Voices 0-9 at priority 1, 10-31 at priority 10, started in that order.
    for (int i = 0; i < 32; ++i) {
        mixer.play(sounds[static_cast<std::size_t>(i)], i < 10 ? 1 : 10);
        mixer.end_frame(i);
    }
    const rt::Sound low{"low", 600, ""};
    mixer.play(low, 0);  // lower than every busy voice: dropped
    mixer.end_frame(40);
    EXPECT_EQ(out.started.size(), 32u);
    const rt::Sound mid{"mid", 600, ""};
    mixer.play(mid, 1);  // takes the oldest priority-1 voice
    mixer.end_frame(41);
    ASSERT_EQ(out.started.size(), 33u);
    EXPECT_EQ(out.started.back(), (std::pair<int, std::string>{0, "mid"}));
    EXPECT_EQ(out.halted, (std::vector<int>{0}));
    mixer.play(low, 1);  // the next oldest of priority 1 is now voice 1
    mixer.end_frame(42);
    EXPECT_EQ(out.started.back().first, 1);
}

TEST(Random, TwoClockReseedsInOneFrameGiveDifferentStreams) {
    rt::Random random(7);
    random.reseed_from_clock(1000);
    std::vector<int> first, second;
    for (int i = 0; i < 8; ++i) first.push_back(random.range(0, 1'000'000));
    random.reseed_from_clock(1000);
    for (int i = 0; i < 8; ++i) second.push_back(random.range(0, 1'000'000));
    EXPECT_NE(first, second);
}

TEST(Random, SameBaseSeedReproducesTheClockReseeds) {
    rt::Random a(42), b(42);
    a.reseed_from_clock(16666);
    b.reseed_from_clock(16666);
    EXPECT_EQ(a.range(1, 100000), b.range(1, 100000));
}

TEST(Random, RangeIncludesBothEndsAndPickCountsRepeats) {
    rt::Random random(3);
    std::set<int> seen;
    int ones = 0;
    for (int i = 0; i < 4000; ++i) {
        seen.insert(random.range(2, 5));
        ones += random.pick({1, 1, 2}) == 1;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_NEAR(ones / 4000.0, 2.0 / 3.0, 0.04);
}

TEST(Time, HeadlessMicrosAreTheFrameTimes) {
    rt::HeadlessPlatform p;
    EXPECT_EQ(p.micros(0), 0);
    EXPECT_EQ(p.micros(60), 1'000'000);
    EXPECT_EQ(p.micros(1), 16666);
    EXPECT_EQ(p.micros(3), 50'000);
}

struct JsonCase {
    std::string in;
    std::string out;
};

class JsonQuote : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonQuote, Escapes) {
    EXPECT_EQ(rt::json_quote(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonQuote,
                         testing::Values(JsonCase{"plain", "\"plain\""},
                                         JsonCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                         JsonCase{"a\\b", "\"a\\\\b\""},
                                         JsonCase{"line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\""},
                                         JsonCase{std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
                                         JsonCase{"caf\xc3\xa9", "\"caf\xc3\xa9\""}));

TEST(Json, EncodesAMapInKeyOrder) {
    EXPECT_EQ(rt::json_encode({{"type", "AdMob"}, {"event", "initialize"}}),
              "{\"event\":\"initialize\",\"type\":\"AdMob\"}");
    EXPECT_EQ(rt::json_encode({}), "{}");
}

TEST(LocalAds, AnswersAsTheNetworkWould) {
    rt::LocalAds ads;
    ads.poll(0);
    ads.initialize();
    EXPECT_TRUE(ads.poll(0).empty());
    auto answers = ads.poll(rt::LocalAds::answer_delay);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].at("event"), "initialize");
    EXPECT_EQ(answers[0].at("type"), "AdMob");

    ads.load_interstitial();
    ads.show_interstitial();  // nothing loaded yet: nothing shown
    EXPECT_FALSE(ads.covers_app());
    const std::int64_t due = rt::LocalAds::answer_delay + rt::LocalAds::interstitial_delay;
    EXPECT_TRUE(ads.poll(due - 1).empty());
    EXPECT_FALSE(ads.interstitial_loaded());
    answers = ads.poll(due);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].at("event"), "Interstitial_onAdLoaded");
    EXPECT_TRUE(ads.interstitial_loaded());
    ads.show_interstitial();
    EXPECT_TRUE(ads.covers_app());
    EXPECT_FALSE(ads.interstitial_loaded());
    ads.release_on_cover(10, 10);
    EXPECT_FALSE(ads.covers_app());
}

TEST(LocalAds, AShownAdTakesThePointerFromTheApp) {
    probe::World w({"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 500}}}});
    auto& sim = w.start();
    rt::LocalAds& ads = sim.platform().local_ads();
    ads.load_interstitial();
    sim.step(rt::LocalAds::interstitial_delay + 1);
    ads.show_interstitial();
    sim.tap(500, 500);  // closes the ad; the app sees nothing
    EXPECT_FALSE(ads.covers_app());
    for (const auto& line : w.log) EXPECT_EQ(line.find("release"), std::string::npos) << line;
    sim.tap(500, 500);
    EXPECT_EQ(w.logic_at(sim.frame()).front(), "release a");
}

}  // namespace
