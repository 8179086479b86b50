// Sound voices, random numbers, time, JSON and the local ad client.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "runtime/json.h"
#include "runtime/local_ads.h"
#include "runtime/mixer.h"
#include "runtime/random.h"
#include "tests/runtime/probe.h"

namespace {

// Stands in for the audio device: it notes what the mixer starts and halts, and gives a sound's
// own frame count as its length, so the tests choose when a voice runs out.
class FakeOut final : public rt::AudioOut {
public:
    void start(int voice, const rt::Sound& s) override { started.push_back({voice, s.name}); }
    void halt(int voice) override { halted.push_back(voice); }
    int length_frames(const rt::Sound& s) const override { return s.frames; }
    // The voice and the sound's name, in the order of starting.
    std::vector<std::pair<int, std::string>> started;
    std::vector<int> halted;
};

TEST(Mixer, PlayAndStopInOneFrameMakesNoSound) {
    FakeOut out;
    rt::Mixer mixer(out);
    const rt::Sound s{"s", 30, ""};
    mixer.play(s, 0);
    mixer.stop(s);
    // The device hears of a sound only at the end of the frame, so a stop before that cancels the
    // play and nothing is ever started.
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
    // Started in frame 1 with 30 frames to play, t fills frames 1 to 30 and its voice is free in
    // frame 31. No end_frame is needed for that: the answer follows from the frame asked about.
    EXPECT_EQ(mixer.playing(31), 0);  // t ended after its 30 frames
}

TEST(Mixer, FullVoicesStealTheOldestOfTheLowestPriorityNotAboveTheNewOne) {
    FakeOut out;
    rt::Mixer mixer(out);
    std::vector<rt::Sound> sounds;
    for (int i = 0; i < 33; ++i) sounds.push_back({std::to_string(i), 600, ""});
    // Voices 0-9 at priority 1, 10-31 at priority 10, started in that order.
    for (int i = 0; i < 32; ++i) {
        // One start a frame gives every voice a different age, and 600 frames is long enough that
        // none ends before the last check in frame 42.
        mixer.play(sounds[static_cast<std::size_t>(i)], i < 10 ? 1 : 10);
        mixer.end_frame(i);
    }
    const rt::Sound low{"low", 600, ""};
    mixer.play(low, 0);  // lower than every busy voice: dropped
    mixer.end_frame(40);
    EXPECT_EQ(out.started.size(), 32u);
    const rt::Sound mid{"mid", 600, ""};
    // An equal priority is enough to take a voice. Voices 0 to 9 qualify, and voice 0, started in
    // frame 0, is the oldest; it is halted and then reused.
    mixer.play(mid, 1);  // takes the oldest priority-1 voice
    mixer.end_frame(41);
    ASSERT_EQ(out.started.size(), 33u);
    EXPECT_EQ(out.started.back(), (std::pair<int, std::string>{0, "mid"}));
    EXPECT_EQ(out.halted, (std::vector<int>{0}));
    // Voice 0 now plays "mid" since frame 41 and is the youngest at priority 1, so voice 1, from
    // frame 1, is next. The sound dropped before gets in now because priority belongs to the play
    // call, not to the sound.
    mixer.play(low, 1);  // the next oldest of priority 1 is now voice 1
    mixer.end_frame(42);
    EXPECT_EQ(out.started.back().first, 1);
}

TEST(Random, TwoClockReseedsInOneFrameGiveDifferentStreams) {
    rt::Random random(7);
    random.reseed_from_clock(1000);
    std::vector<int> first, second;
    for (int i = 0; i < 8; ++i) first.push_back(random.range(0, 1'000'000));
    // The clock reads the same as before, as it does for two reseeds in one frame, so the new
    // stream has to depend on more than the clock.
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
    // Two of the three entries are 1, so a pick gives 1 two times in three. Over 4000 picks the
    // standard deviation is about 0.0075, which leaves the tolerance of 0.04 more than five of
    // them wide.
    EXPECT_NEAR(ones / 4000.0, 2.0 / 3.0, 0.04);
}

// Bytes of this process's memory that are resident now.
long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The file counts in pages: the first number is the total size, read only to get past it, and
    // the second is the resident part.
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// A long replay writes a debug line for every ad answer; none of them is kept.
TEST(HeadlessSystem, KeepsNoDebugLines) {
    rt::HeadlessPlatform p;
    const std::string line(1000, 'x');
    const long before = resident_bytes();
    for (int i = 0; i < 100'000; ++i) {
        p.system().debug(line);
    }
    // Kept lines would take some 100 MB, ten times this limit; the rest is slack for the
    // allocator.
    EXPECT_LT(resident_bytes() - before, 10'000'000) << "100,000 lines of 1,000 bytes";
}

TEST(Time, HeadlessMicrosAreTheFrameTimes) {
    rt::HeadlessPlatform p;
    EXPECT_EQ(p.micros(0), 0);
    EXPECT_EQ(p.micros(60), 1'000'000);
    EXPECT_EQ(p.micros(1), 16666);
    // The time is worked out from the frame number at 60 frames a second and cut to whole
    // microseconds. Adding up 16666 three times would give 49998 and drift further with every
    // frame.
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
    // Requests carry no time of their own: an answer falls due its delay after the frame last
    // polled, so the client is given frame 0 first.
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
    // The load was asked for after the poll at answer_delay, so its own delay is added to that.
    // One frame earlier there is no answer yet.
    const std::int64_t due = rt::LocalAds::answer_delay + rt::LocalAds::interstitial_delay;
    EXPECT_TRUE(ads.poll(due - 1).empty());
    EXPECT_FALSE(ads.interstitial_loaded());
    answers = ads.poll(due);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].at("event"), "Interstitial_onAdLoaded");
    EXPECT_TRUE(ads.interstitial_loaded());
    ads.show_interstitial();
    EXPECT_TRUE(ads.covers_app());
    // Showing uses up the loaded ad; another needs a new load.
    EXPECT_FALSE(ads.interstitial_loaded());
    ads.release_on_cover(10, 10);
    EXPECT_FALSE(ads.covers_app());
}

// A shown ad over an instance at (500, 500); the finger last lifted at (20, 20).
class ShownAd : public testing::Test {
protected:
    void SetUp() override {
        sim.tap(20, 20);
        ads.load_interstitial();
        // The delay is in frames; one more makes sure the answer has been polled before the ad is
        // shown.
        sim.step(rt::LocalAds::interstitial_delay + 1);
        ads.show_interstitial();
        ASSERT_TRUE(ads.covers_app());
        w.log.clear();
    }
    // What the instance heard of the pointer: presses, releases and leaves.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const auto& line : w.log) {
            // Leaves out the lines an instance logs without any pointer, so an unexpected kind of
            // event still counts as heard.
            if (line.find("step") == std::string::npos && line.find("draw") == std::string::npos &&
                line.find("create") == std::string::npos &&
                line.find("room_start") == std::string::npos)
                out.push_back(line);
        }
        return out;
    }
    // The order of these members matters: each is initialised from the one before it.
    probe::World w{{"a"}, {{.name = "one", .placements = {{.type = "a", .x = 500, .y = 500}}}}};
    harness::Sim& sim = w.start();
    rt::LocalAds& ads = sim.platform().local_ads();
};

// The ad stays until a tap closes it; that tap, its press and release in different frames
// or in one, reaches nothing of the app, not even the pointer's position.
TEST_F(ShownAd, TheTapThatClosesItGoesNoFurther) {
    for (const int apart : {0, 1, 6}) {
        // The first pass uses the ad from the fixture's own set-up. Each pass closes its ad, so
        // later ones set up again, which also puts the pointer back at (20, 20).
        if (apart > 0) SetUp();
        sim.step(1000);
        ASSERT_TRUE(ads.covers_app());
        sim.press(500, 500);
        if (apart > 0) sim.step(apart);
        sim.release();
        sim.step(2);
        EXPECT_FALSE(ads.covers_app()) << apart;
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(heard().empty()) << apart << ": " << heard().front();
        EXPECT_EQ(sim.game().pointer().x, 20) << apart;
        EXPECT_FALSE(sim.game().pointer().held) << apart;
    }
    sim.tap(500, 500);
    // A tap takes two frames, the press in the first and the release in the second, so the press
    // is logged one frame back.
    EXPECT_EQ(heard().front(), std::to_string(sim.frame() - 1) + " press a");
}

// A finger already down when the ad comes is the ad's: the app sees it lifted, and its
// release closes the ad.
TEST_F(ShownAd, AFingerDownWhenItComesIsTheAds) {
    // Closes the fixture's ad, so that the next press lands on the app and the finger is down
    // before a new ad comes.
    ads.release_on_cover(0, 0);
    sim.press(500, 500);
    sim.step();
    ads.load_interstitial();
    sim.step(rt::LocalAds::interstitial_delay + 1);
    ads.show_interstitial();
    // Drops the press the instance rightly heard. After this it hears nothing, not even a release
    // or a leave, though the pointer no longer counts as held.
    w.log.clear();
    sim.step();
    EXPECT_FALSE(sim.game().pointer().held);
    sim.release();
    sim.step();
    EXPECT_FALSE(ads.covers_app());
    EXPECT_TRUE(heard().empty());
}

// What comes after the closing release in the same frame is the app's.
TEST_F(ShownAd, APressAfterTheClosingReleaseIsTheApps) {
    // All three events below fall into this one frame and are taken in order: the first press and
    // the release go to the ad, and only the second press reaches the instance.
    const std::int64_t f = sim.frame() + 1;
    sim.press(500, 500);
    sim.release();
    sim.press(500, 500);
    sim.step();
    EXPECT_FALSE(ads.covers_app());
    EXPECT_EQ(heard(), (std::vector<std::string>{std::to_string(f) + " press a"}));
    EXPECT_TRUE(sim.game().pointer().held);
}

// Keeps the circles drawn; a renderer that draws nothing else.
class Circles final : public rt::Renderer {
public:
    struct Circle {
        double x, y, radius;
        rt::Colour colour;
    };
    std::vector<Circle> drawn;
    void fill_circle(double x, double y, double r, rt::Colour c, double) override {
        drawn.push_back({x, y, r, c});
    }
    void hold_pictures(const std::vector<const rt::Picture*>&) override {}
    void begin_frame() override {}
    void draw_picture(const rt::Picture&, int, double, double, double, double, double, rt::Colour,
                      double) override {}
    void fill_rect(double, double, double, double, rt::Colour, double) override {}
    void set_blend(rt::BlendMode) override {}
    rt::SurfaceId surface_create(int, int) override { return 0; }
    bool surface_exists(rt::SurfaceId) const override { return false; }
    void surface_free(rt::SurfaceId) override {}
    void surface_clear(rt::SurfaceId) override {}
    void surface_set_target(rt::SurfaceId) override {}
    void surface_reset_target() override {}
    void draw_surface(rt::SurfaceId, double, double) override {}
    void end_frame(int, int) override {}
};

// The full-screen ad shows how to leave it: a round button in its top right corner, a
// fingertip wide, with a white cross on it.
TEST_F(ShownAd, ShowsACloseButtonInItsCorner) {
    Circles out;
    ads.draw(out, 1920, 1080);
    std::vector<Circles::Circle> buttons;
    for (const auto& c : out.drawn) {
        // The cross is made of many small circles, so a radius of 40 or more picks out the button
        // alone.
        if (c.radius >= 40) buttons.push_back(c);
    }
    ASSERT_EQ(buttons.size(), 1u);
    const auto& b = buttons[0];
    EXPECT_GE(2 * b.radius, 100);
    // The button lies wholly on the screen, within 220 of the right edge and of the top: on a
    // width of 1920 its left side is beyond 1700.
    EXPECT_GT(b.x - b.radius, 1920 - 220);
    EXPECT_LE(b.x + b.radius, 1920);
    EXPECT_LT(b.y + b.radius, 220);
    EXPECT_GE(b.y - b.radius, 0);
    const auto white_inside = std::count_if(out.drawn.begin(), out.drawn.end(), [&](const auto& c) {
        // Counts the white circles whose centres lie inside the button, which are the strokes of
        // the cross.
        return c.colour == rt::white && std::hypot(c.x - b.x, c.y - b.y) < b.radius;
    });
    EXPECT_GT(white_inside, 10);
    ads.release_on_cover(0, 0);
    Circles after;
    ads.draw(after, 1920, 1080);
    EXPECT_TRUE(after.drawn.empty());
}

}  // namespace
