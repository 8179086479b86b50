/*
 * Brings a directory of WAV files up to date with the sound list. Each recipe is first parsed and
 * its stamp checked, so that only stale sounds become jobs. Effects are then synthesised and
 * levelled one at a time, while the voices go to the speech step in a single call and are shaped
 * one by one afterwards. A bad recipe or effect costs only itself, but a failed speech call costs
 * every voice waiting.
 */
#include "tools/cook/sounds.h"

#include <cmath>
#include <cstdio>

#include "cook_sources.h"
#include "tools/cook/effects.h"
#include "tools/cook/recipe.h"
#include "tools/cook/sound_shaping.h"
#include "tools/cook/stamp.h"
#include "tools/cook/voices.h"

namespace cook {

namespace {

constexpr double frames_per_second = 60;

// The pointer leads into the caller's list, so a job must not outlive that list.
struct Job {
    const rt::Sound* sound;
    SoundRecipe recipe;
    std::filesystem::path output;
    std::string stamp;
};

// Writes the shaped sound, then its stamp unless it is silent or too long: an item that
// failed is cooked again next time and fails again.
void finish(const Job& job, const Audio& audio, Tally& tally) {
    const double frames = audio.seconds() * frames_per_second;
    char length[64];
    // Rounded up so that an overrun shows: with a limit of 90 frames, 1.505 s is 90.3 frames and
    // is reported as 91, not 90.
    std::snprintf(length, sizeof length, "%.2f s (%.0f frames)", audio.seconds(),
                  std::ceil(frames));
    const std::string& name = job.sound->name;
    if (audio.samples.empty()) {
        tally.failures.push_back(name + " is silent");
        return;
    }
    write_wav(job.output, audio);
    ++tally.cooked;
    // An overlong sound keeps its file and counts as cooked as well as failed; exactly the limit
    // still passes.
    if (frames > job.sound->frames) {
        tally.failures.push_back(name + " lasts " + length + ", longer than its limit of " +
                                 std::to_string(job.sound->frames) + " frames");
        return;
    }
    write_stamp(job.output, job.stamp);
}

}  // namespace

Tally cook_sounds(const std::vector<rt::Sound>& sounds, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Tally tally;
    std::vector<Job> voices;
    std::vector<Job> effects;
    // A recipe that cannot be made is a failure of its own; the others are cooked still.
    const auto attempt = [&tally](const rt::Sound& sound, auto&& step) {
        try {
            for_item(sound.name, step);
        } catch (const std::exception& error) {
            tally.failures.emplace_back(error.what());
        }
    };
    for (const rt::Sound& sound : sounds) {
        attempt(sound, [&] {
            // The frame limit is part of the stamp because a fresh item skips the length check: a
            // changed limit must cook the sound again.
            Job job{&sound, parse_sound_recipe(sound.recipe), dir / (sound.name + ".wav"),
                    stamp_of(sound.recipe, std::string(sound_sources) + " frames " +
                                               std::to_string(sound.frames))};
            if (is_fresh(job.output, job.stamp)) {
                ++tally.fresh;
            } else {
                (job.recipe.kind == SoundRecipe::Kind::say ? voices : effects)
                    .push_back(std::move(job));
            }
        });
    }
    for (const Job& job : effects) {
        attempt(*job.sound, [&] {
            Audio audio = synthesise_effect(job.recipe.text);
            normalise_loudness(audio);
            finish(job, audio, tally);
        });
    }
    if (voices.empty()) return tally;
    std::vector<SoundRecipe> recipes;
    // Kept in the order of the voices, since recordings and the error's index are matched to them
    // by position.
    for (const Job& job : voices) recipes.push_back(job.recipe);
    try {
        const std::vector<Phrases> recordings = speak(recipes, dir / "festival-work");
        for (std::size_t i = 0; i < voices.size(); ++i) {
            finish(voices[i], shape_recording(recordings[i]), tally);
        }
    } catch (const SpeakError& error) {
        // No voice is cooked; the message names the sound the voice stopped at.
        const std::string name =
            error.index < voices.size() ? voices[error.index].sound->name : "voices";
        tally.failures.push_back(name + ": " + error.what());
    }
    return tally;
}

}  // namespace cook
