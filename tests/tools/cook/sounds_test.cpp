#include "tools/cook/sounds.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_lists.h"
#include "runtime/asset_manifest.h"
#include "runtime/game.h"
#include "tests/tools/cook/cook_fixture.h"
#include "tools/cook/pronunciation.h"
#include "tools/cook/recipe.h"
#include "tools/cook/sound_shaping.h"
#include "tools/cook/voice_lexicon.h"
#include "tools/cook/wav.h"

namespace {

namespace fs = std::filesystem;

const rt::Sound& app_sound(const std::string& name) {
    return cook_test::by_name(rooms::sound_list(), name);
}

// The click, the greeting, words with weak sounds at their edges (the f of "fish" and of
// the letter f, the final t of "goat" and "parachute") and the numbers one to ten, with
// their recipes and limits from the app's own list.
std::vector<rt::Sound> fixture_sounds() {
    std::vector<rt::Sound> sounds{app_sound("snd_button"),   app_sound("snd_hi_kids"),
                                  app_sound("snd_good_bye"), app_sound("snd_fish"),
                                  app_sound("snd_alpha_f"),  app_sound("snd_goat"),
                                  app_sound("snd_parachute")};
    for (int n = 1; n <= 10; ++n) {
        sounds.push_back(
            app_sound("snd_numbers_" + std::string(n < 10 ? "0" : "") + std::to_string(n)));
    }
    return sounds;
}

double db(double gain) {
    return 20 * std::log10(gain);
}

double peak_of(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    double peak = 0;
    for (std::size_t i = begin; i < end; ++i)
        peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
    return peak;
}

double rms_of(const std::vector<float>& samples) {
    double sum = 0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The layout of a cooked file as its header gives it (read_wav would mix any layout down
// to mono, so it cannot tell).
SF_INFO format_of(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << path;
    if (file != nullptr) sf_close(file);
    return info;
}

class CookedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<cook_test::TempDir>("sounds");
        tally_ = cook::cook_sounds(fixture_sounds(), dir_->path());
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static fs::path file(const rt::Sound& sound) { return dir_->path() / (sound.name + ".wav"); }

    static std::unique_ptr<cook_test::TempDir> dir_;
    static cook::Tally tally_;
};

std::unique_ptr<cook_test::TempDir> CookedSounds::dir_;
cook::Tally CookedSounds::tally_;

TEST_F(CookedSounds, EveryOneIsCookedAndStamped) {
    EXPECT_EQ(tally_.failures, std::vector<std::string>{});
    EXPECT_EQ(tally_.cooked, static_cast<int>(fixture_sounds().size()));
    for (const rt::Sound& sound : fixture_sounds()) {
        EXPECT_TRUE(fs::exists(fs::path(file(sound)) += ".stamp")) << sound.name;
    }
}

TEST_F(CookedSounds, EachIs16BitMonoAt22050AndLastsWithinItsFrames) {
    for (const rt::Sound& sound : fixture_sounds()) {
        SCOPED_TRACE(sound.name);
        const SF_INFO format = format_of(file(sound));
        EXPECT_EQ(format.channels, 1);
        EXPECT_EQ(format.samplerate, 22050);
        EXPECT_EQ(format.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        const cook::Audio audio = cook::read_wav(file(sound));
        EXPECT_LE(audio.seconds() * 60, sound.frames);
        // Not cut to nothing: the click lasts a few frames, a word a good part of a second.
        EXPECT_GE(audio.seconds(), sound.name == "snd_button" ? 0.03 : 0.25);
    }
}

// The start-up check refuses a sound file larger than this bound: the longest recording the
// sound list allows, as the cooker writes it, lies within it.
TEST(SoundFiles, TheLongestTheCookerWritesIsWithinTheStartUpBound) {
    const std::vector<rt::Sound> sounds = rooms::sound_list();
    const auto longest = std::max_element(sounds.begin(), sounds.end(),
                                          [](auto& a, auto& b) { return a.frames < b.frames; });
    cook::Audio audio{rt::sound_rate, {}};
    audio.samples.assign(
        static_cast<std::size_t>(longest->frames) * rt::sound_rate / rt::Game::frames_per_second,
        0.5f);
    const fs::path file = fs::path(testing::TempDir()) / "longest_sound.wav";
    cook::write_wav(file, audio);
    EXPECT_LE(audio.seconds() * rt::Game::frames_per_second, longest->frames);
    EXPECT_LE(fs::file_size(file), rt::largest_sound_file(sounds));
    fs::remove(file);
}

TEST_F(CookedSounds, EachIsLoudButNotClipped) {
    std::vector<double> number_levels;
    for (const rt::Sound& sound : fixture_sounds()) {
        SCOPED_TRACE(sound.name);
        const cook::Audio audio = cook::read_wav(file(sound));
        const double peak = db(peak_of(audio.samples, 0, audio.samples.size()));
        const double rms = db(rms_of(audio.samples));
        EXPECT_LE(peak, cook::peak_cap_db + 0.1);
        EXPECT_GE(peak, -9.0);
        EXPECT_GE(rms, -26.0);
        EXPECT_LE(rms, cook::target_rms_db + 0.5);
        if (sound.name.starts_with("snd_numbers_")) number_levels.push_back(rms);
    }
    // The numbers come one after another in a room chain: none stands out in loudness.
    const auto [quietest, loudest] =
        std::minmax_element(number_levels.begin(), number_levels.end());
    EXPECT_LE(*loudest - *quietest, 6.0);
}

TEST_F(CookedSounds, VoicesStartAndEndWithoutSilence) {
    for (const rt::Sound& sound : fixture_sounds()) {
        if (!sound.recipe.starts_with("say:")) continue;
        SCOPED_TRACE(sound.name);
        const cook::Audio audio = cook::read_wav(file(sound));
        const auto window = static_cast<std::size_t>(audio.rate / 10);
        ASSERT_GT(audio.samples.size(), 2 * window);
        const double peak = peak_of(audio.samples, 0, audio.samples.size());
        // Within the first and the last 100 ms the sound comes within 40 dB of its peak.
        EXPECT_GE(peak_of(audio.samples, 0, window), peak / 100);
        EXPECT_GE(peak_of(audio.samples, audio.samples.size() - window, audio.samples.size()),
                  peak / 100);
        // The ends are faded: no click as the sound starts or stops.
        EXPECT_LE(std::abs(audio.samples.front()), 0.01);
        EXPECT_LE(std::abs(audio.samples.back()), 0.01);
    }
}

// The trim keeps every word whole: a voice lasts at least from the start of its first
// word to the end of its last, as the voice's own timing has them.
TEST_F(CookedSounds, EachVoiceLastsAsLongAsItsWords) {
    std::vector<rt::Sound> voices;
    std::vector<std::string> texts;
    for (const rt::Sound& sound : fixture_sounds()) {
        const cook::SoundRecipe recipe = cook::parse_sound_recipe(sound.recipe);
        if (recipe.kind != cook::SoundRecipe::Kind::say) continue;
        voices.push_back(sound);
        texts.push_back(recipe.text);
    }
    const auto said = cook::pronounce(texts, dir_->path() / "pronounce");
    ASSERT_EQ(said.size(), voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        SCOPED_TRACE(voices[i].name);
        ASSERT_FALSE(said[i].empty());
        const double words = said[i].back().end - said[i].front().start;
        EXPECT_GE(cook::read_wav(file(voices[i])).seconds(), words);
    }
}

TEST_F(CookedSounds, ASecondCookFindsEverythingFreshAndAChangedRecipeCooksAgain) {
    std::vector<rt::Sound> sounds = fixture_sounds();
    const cook::Tally again = cook::cook_sounds(sounds, dir_->path());
    EXPECT_EQ(again.cooked, 0);
    EXPECT_EQ(again.fresh, static_cast<int>(sounds.size()));
    sounds[0].frames += 1;
    const cook::Tally changed = cook::cook_sounds(sounds, dir_->path());
    EXPECT_EQ(changed.cooked, 1);
    EXPECT_EQ(changed.fresh, static_cast<int>(sounds.size()) - 1);
}

// The level of each 5 ms of the audio (RMS, in dB below full scale), in order.
std::vector<double> levels_of(const cook::Audio& audio) {
    const auto window = static_cast<std::size_t>(audio.rate / 200);
    std::vector<double> levels;
    for (std::size_t at = 0; at + window <= audio.samples.size(); at += window) {
        const std::vector<float> part(audio.samples.begin() + static_cast<long>(at),
                                      audio.samples.begin() + static_cast<long>(at + window));
        levels.push_back(db(std::max(rms_of(part), 1e-9)));
    }
    return levels;
}

// The longest quiet stretch within the sound, in seconds: 5 ms windows at least `below`
// dB under the sound's peak, with sound on both sides.
double longest_pause(const cook::Audio& audio, double below) {
    const double quiet = db(peak_of(audio.samples, 0, audio.samples.size())) - below;
    const std::vector<double> levels = levels_of(audio);
    std::size_t longest = 0;
    std::size_t run = 0;
    bool heard = false;
    for (const double level : levels) {
        if (level > quiet) {
            if (heard) longest = std::max(longest, run);
            heard = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return static_cast<double>(longest) * 0.005;
}

// A text of several sentences is said a sentence at a time; one sentence is said whole.
TEST(SoundRecipePhrases, EachSentenceThatASpaceFollowsIsAPhrase) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"say:Oops! Try again!", {"Oops!", "Try again!"}},
        {"say:One.  Two? Three", {"One.", "Two?", "Three"}},
        {"say@1.25:Touch", {"Touch"}},
        {"say:Yay, well done!", {"Yay, well done!"}},
        {"say:Let's go!", {"Let's go!"}},
        {"say:Wait!  ", {"Wait!"}},
    };
    for (const auto& [recipe, phrases] : cases) {
        EXPECT_EQ(cook::parse_sound_recipe(recipe).phrases(), phrases) << recipe;
    }
}

// The sounds of two exclamations say each by itself: a breath of quiet parts them, about
// 200 ms heard (the faint ends of the phrases count towards it), and the whole still ends
// within its frames.
TEST(CookedPhrases, TwoExclamationsAreABreathApart) {
    const cook_test::TempDir dir("phrases");
    const std::vector<rt::Sound> sounds{app_sound("snd_oops_try_again"),
                                        app_sound("snd_almost_try_again"),
                                        app_sound("snd_yay_well_done")};
    const cook::Tally tally = cook::cook_sounds(sounds, dir.path());
    ASSERT_EQ(tally.failures, std::vector<std::string>{});
    for (const rt::Sound& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const cook::Audio audio = cook::read_wav(dir.path() / (sound.name + ".wav"));
        EXPECT_GE(longest_pause(audio, 30), 0.150);
        EXPECT_LE(longest_pause(audio, 30), 0.250);
        EXPECT_LE(audio.seconds() * 60, sound.frames);
    }
}

// Every synthesised effect of the app fades out: no click as it stops.
TEST(CookedEffects, EachEndsFadedOut) {
    const cook_test::TempDir dir("effects");
    std::vector<rt::Sound> effects;
    for (const rt::Sound& sound : rooms::sound_list()) {
        if (sound.recipe.starts_with("synth:")) effects.push_back(sound);
    }
    ASSERT_EQ(effects.size(), 4u);
    const cook::Tally tally = cook::cook_sounds(effects, dir.path());
    ASSERT_EQ(tally.failures, std::vector<std::string>{});
    for (const rt::Sound& sound : effects) {
        SCOPED_TRACE(sound.name);
        const cook::Audio audio = cook::read_wav(dir.path() / (sound.name + ".wav"));
        const auto last = static_cast<long>(audio.rate / 200);  // 5 ms
        ASSERT_GT(static_cast<long>(audio.samples.size()), last);
        EXPECT_LE(db(rms_of({audio.samples.end() - last, audio.samples.end()})), -45.0);
    }
}

// Every entry of the voice's lexicon is how the voice says its word.
TEST(VoiceLexicon, TheVoiceSaysEachEntryAsWritten) {
    const cook_test::TempDir dir("lexicon");
    std::vector<std::string> words;
    for (const cook::LexiconEntry& entry : cook::voice_lexicon()) words.emplace_back(entry.word);
    const auto said = cook::pronounce(words, dir.path() / "pronounce");
    ASSERT_EQ(said.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        ASSERT_EQ(said[i].size(), 1u) << words[i];
        EXPECT_EQ(said[i][0].syllables, cook::voice_lexicon()[i].syllables) << words[i];
    }
}

// A word the voice joins to the one before it, as "let's", is said within that word.
TEST(Pronunciation, AJoinedWordIsSaidWithTheWordBeforeIt) {
    const cook_test::TempDir dir("joined");
    const auto said = cook::pronounce({"Let's go"}, dir.path() / "pronounce");
    ASSERT_EQ(said.size(), 1u);
    ASSERT_EQ(said[0].size(), 2u);
    EXPECT_EQ(said[0][0].word, "Let");
    EXPECT_EQ(said[0][0].syllables, "((l eh t s) 1)");
    EXPECT_EQ(said[0][1].word, "go");
}

// Each bad sound fails on its own, named, and the good one beside them is cooked.
TEST(SoundFailures, EachBadRecipeIsNamedAndTheOthersAreCooked) {
    const cook_test::TempDir dir("sound-failures");
    const std::vector<rt::Sound> sounds{
        {"snd_too_long", 10, "say:one two three four five six seven"},
        {"snd_no_kind", 60, "hum:one"},
        {"snd_says_nothing", 60, "say:"},
        {"snd_no_such_effect", 60, "synth:boing"},
        {"snd_no_pace", 60, "say@quick:one"},
        {"snd_good", 60, "synth:click"},
    };
    const cook::Tally tally = cook::cook_sounds(sounds, dir.path());
    EXPECT_EQ(tally.cooked, 2);  // the good one, and the long one is written to be heard
    const std::vector<std::pair<std::string, std::string>> expected{
        {"snd_too_long", "longer than its limit of 10 frames"},
        {"snd_no_kind", "neither say:WORDS nor synth:NAME"},
        {"snd_says_nothing", "says nothing"},
        {"snd_no_such_effect", "no effect named \"boing\""},
        {"snd_no_pace", "has no pace from 0.5 to 2 after say@"},
    };
    ASSERT_EQ(tally.failures.size(), expected.size());
    for (const auto& [name, why] : expected) {
        const auto found = std::find_if(tally.failures.begin(), tally.failures.end(),
                                        [&](const std::string& f) { return f.starts_with(name); });
        ASSERT_NE(found, tally.failures.end()) << name;
        EXPECT_NE(found->find(why), std::string::npos) << *found;
    }
    // The long one is not stamped, so the next cook tries it again and fails again.
    EXPECT_TRUE(fs::exists(dir.path() / "snd_too_long.wav"));
    EXPECT_FALSE(fs::exists(dir.path() / "snd_too_long.wav.stamp"));
    const cook::Tally again = cook::cook_sounds({sounds[0]}, dir.path());
    EXPECT_EQ(again.failures.size(), 1u);
}

// A voice at a quicker pace says the same words in less time.
TEST(VoicePace, AQuickerPaceSaysTheWordsInLessTime) {
    const cook_test::TempDir dir("pace");
    const cook::Tally tally =
        cook::cook_sounds({{"snd_own_pace", 120, "say:Touch the red one"},
                           {"snd_quicker", 120, "say@1.25:Touch the red one"}},
                          dir.path());
    ASSERT_EQ(tally.failures, std::vector<std::string>{});
    const double own = cook::read_wav(dir.path() / "snd_own_pace.wav").seconds();
    const double quicker = cook::read_wav(dir.path() / "snd_quicker.wav").seconds();
    EXPECT_LT(quicker, own * 0.9);
    EXPECT_GT(quicker, own * 0.7);
    EXPECT_EQ(cook::parse_sound_recipe("say@1.25:Touch").pace, 1.25);
    EXPECT_EQ(cook::parse_sound_recipe("say@1.25:Touch").text, "Touch");
    EXPECT_EQ(cook::parse_sound_recipe("say:Touch").pace, 1);
}

// Without Festival on the path no voice is cooked, and the failure names the first sound
// and the package to install.
TEST(SoundFailures, AMissingVoiceNamesTheSoundAndThePackage) {
    const cook_test::TempDir dir("no-festival");
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", dir.path().c_str(), 1);
    const cook::Tally tally = cook::cook_sounds(
        {{"snd_first", 60, "say:one"}, {"snd_second", 60, "say:two"}}, dir.path());
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(tally.cooked, 0);
    ASSERT_EQ(tally.failures.size(), 1u);
    EXPECT_TRUE(tally.failures[0].starts_with("snd_first: festival wrote no recording of \"one\""))
        << tally.failures[0];
    EXPECT_NE(tally.failures[0].find("install festival and festvox-us-slt-hts"), std::string::npos)
        << tally.failures[0];
}

}  // namespace
