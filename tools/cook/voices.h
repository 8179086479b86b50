#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cook/recipe.h"
#include "tools/cook/wav.h"

namespace cook {

// One text for the voice to speak, the file Festival writes it to, and its pace (1 the
// voice's own).
struct Utterance {
    std::string text;
    std::filesystem::path file;
    double pace = 1;
};

// The text as a Scheme string literal, quotes and backslashes escaped.
std::string scheme_string(std::string_view text);

// The start of every Festival script: picks the voice and adds the entries of
// voice_lexicon() to its lexicon.
std::string voice_prelude();

// The Festival script that picks the voice and speaks each utterance into its file.
std::string festival_script(const std::vector<Utterance>& utterances);

// Runs Festival on a script; a failure is an error that names the packages it needs.
void run_festival(const std::filesystem::path& script);

// Festival failed; `index` is the first recipe it left without a recording (the count of
// recipes when it failed after recording them all).
struct SpeakError : std::runtime_error {
    SpeakError(std::size_t index, const std::string& what)
        : std::runtime_error(what), index(index) {}
    std::size_t index;
};

// The raw recordings of one say recipe: one for each of its phrases, in order.
using Phrases = std::vector<Audio>;

// Speaks every phrase of every say recipe, each by itself, at its recipe's pace, with the
// voice in one Festival process, working in `work_dir`, and returns the raw recordings in
// the order of the recipes; a failure is a SpeakError naming the recipe it stopped at.
std::vector<Phrases> speak(const std::vector<SoundRecipe>& recipes,
                           const std::filesystem::path& work_dir);

}  // namespace cook
