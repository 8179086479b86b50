#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tools/cook/sound_shaping.h"

namespace {

constexpr int rate = 22050;

// One stretch of a fixture recording, laid on its background: nothing more, a 440 Hz tone
// or a soft noise (a fricative, a stop's release), at an RMS level in dBFS.
struct Part {
    enum class Kind { quiet, tone, hiss };
    Kind kind;
    double seconds;
    double db = 0;
};

constexpr Part quiet(double seconds) {
    return {Part::Kind::quiet, seconds};
}
constexpr Part tone(double seconds) {
    return {Part::Kind::tone, seconds, -10};
}
constexpr Part hiss(double seconds, double db) {
    return {Part::Kind::hiss, seconds, db};
}

// The parts one after another over a background noise at `background_db` (none: digital
// silence), the same noise for every run.
cook::Audio recording(std::optional<double> background_db, const std::vector<Part>& parts) {
    std::mt19937 random(16);
    std::uniform_real_distribution<float> noise(-1, 1);
    // Uniform noise from -1 to 1 has an RMS level of 1 / sqrt(3); a sine, 1 / sqrt(2).
    const auto noise_at = [](double db) { return cook::decibels_to_gain(db) * std::sqrt(3.0); };
    const double background = background_db ? noise_at(*background_db) : 0;
    cook::Audio audio{rate, {}};
    for (const Part& part : parts) {
        const auto count = static_cast<std::size_t>(part.seconds * rate);
        for (std::size_t i = 0; i < count; ++i) {
            double sample = background * noise(random);
            if (part.kind == Part::Kind::tone) {
                sample += cook::decibels_to_gain(part.db) * std::numbers::sqrt2 *
                          std::sin(2 * std::numbers::pi * 440 * i / rate);
            } else if (part.kind == Part::Kind::hiss) {
                sample += noise_at(part.db) * noise(random);
            }
            audio.samples.push_back(static_cast<float>(sample));
        }
    }
    return audio;
}

struct TrimCase {
    std::string name;
    std::optional<double> background_db;
    std::vector<Part> parts;
    // Where the kept sound should begin and end, in seconds from the start.
    double begin;
    double end;
};

void PrintTo(const TrimCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundingRange : public ::testing::TestWithParam<TrimCase> {};

// Each fixture is a loud tone after 0.3 s of background, with weak sound at its edges; the
// range found may be off by a 10 ms window and its 10 ms pad.
TEST_P(SoundingRange, KeepsTheWeakEdgesAndCutsTheBackground) {
    const TrimCase& c = GetParam();
    const cook::SampleRange range = cook::sounding_range(recording(c.background_db, c.parts));
    EXPECT_NEAR(static_cast<double>(range.begin) / rate, c.begin, 0.021);
    EXPECT_NEAR(static_cast<double>(range.end) / rate, c.end, 0.021);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SoundingRange,
    ::testing::Values(
        // A soft noise 45 dB below the tone and 20 dB above the background, after the tone
        // or before it (the f of "fish"), is part of the sound.
        TrimCase{"SoftNoiseTailIsKept",
                 -75,
                 {quiet(0.3), tone(0.4), hiss(0.15, -55), quiet(0.3)},
                 0.3,
                 0.85},
        TrimCase{"SoftNoiseOnsetIsKept",
                 -75,
                 {quiet(0.3), hiss(0.12, -55), tone(0.4), quiet(0.3)},
                 0.3,
                 0.82},
        // A final "t": its release comes after a short closure, 17 dB above the background.
        TrimCase{"ReleaseAfterAShortClosureIsKept",
                 -75,
                 {quiet(0.3), tone(0.3), quiet(0.06), hiss(0.04, -58), quiet(0.3)},
                 0.3,
                 0.7},
        // The same tail in a background only 3 dB quieter than itself is background.
        TrimCase{"SameTailInANoisierBackgroundIsCut",
                 -58,
                 {quiet(0.3), tone(0.4), hiss(0.15, -55), quiet(0.3)},
                 0.3,
                 0.7},
        // A long weak tail is kept for 250 ms beyond the loud core, no more.
        TrimCase{"LongTailIsCutAtTheMargin",
                 -75,
                 {quiet(0.3), tone(0.4), hiss(0.6, -55), quiet(0.3)},
                 0.3,
                 0.96},
        // A noise after a long pause is not part of the word.
        TrimCase{"NoiseAfterALongPauseIsCut",
                 -75,
                 {quiet(0.3), tone(0.4), quiet(0.2), hiss(0.05, -55), quiet(0.3)},
                 0.3,
                 0.71},
        // Over digital silence, weak sound counts down to 60 dB below the loudest.
        TrimCase{"TailOverDigitalSilenceIsKept",
                 std::nullopt,
                 {quiet(0.3), tone(0.4), hiss(0.15, -62), quiet(0.3)},
                 0.3,
                 0.85},
        TrimCase{"FaintTailOverDigitalSilenceIsCut",
                 std::nullopt,
                 {quiet(0.3), tone(0.4), hiss(0.15, -75), quiet(0.3)},
                 0.3,
                 0.71}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

TEST(TrimSilence, KeepsTheSamplesOfTheSoundingRange) {
    const cook::Audio audio = recording(-75, {quiet(0.3), tone(0.4), hiss(0.15, -55), quiet(0.3)});
    const cook::SampleRange range = cook::sounding_range(audio);
    const cook::Audio trimmed = cook::trim_silence(audio);
    ASSERT_EQ(trimmed.samples.size(), range.end - range.begin);
    EXPECT_EQ(trimmed.rate, rate);
    EXPECT_EQ(trimmed.samples.front(), audio.samples[range.begin]);
    EXPECT_EQ(trimmed.samples.back(), audio.samples[range.end - 1]);
}

TEST(TrimSilence, NothingAboveSixtyDecibelsBelowFullScaleIsSilent) {
    EXPECT_TRUE(cook::trim_silence(recording(-75, {quiet(0.3), hiss(0.3, -70)})).samples.empty());
}

}  // namespace
