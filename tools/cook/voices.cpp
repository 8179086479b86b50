#include "tools/cook/voices.h"

#include <fstream>
#include <stdexcept>

#include "tools/cook/process.h"
#include "tools/cook/voice_lexicon.h"

namespace cook {

namespace {

// The HTS voice of festvox-us-slt-hts: a clear female US English voice.
constexpr std::string_view voice = "voice_cmu_us_slt_arctic_hts";
constexpr std::string_view festival_packages = "festival and festvox-us-slt-hts";
// The voice's settings of its engine, which a pace other than 1 extends by a speech rate.
constexpr std::string_view engine_params = "cmu_us_slt_arctic_hts::hts_engine_params";

}  // namespace

std::string scheme_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string voice_prelude() {
    std::string script = "(" + std::string(voice) + ")\n";
    // After the voice is chosen: each voice brings its own lexicon.
    for (const LexiconEntry& entry : voice_lexicon()) {
        script += "(lex.add.entry '(" + scheme_string(entry.word) + " nil (" +
                  std::string(entry.syllables) + ")))\n";
    }
    return script;
}

std::string festival_script(const std::vector<Utterance>& utterances) {
    std::string script = voice_prelude();
    for (const Utterance& u : utterances) {
        const bool paced = u.pace != 1;
        if (paced) {
            script += "(set! hts_engine_params (append " + std::string(engine_params) +
                      " (list (list \"-r\" " + std::to_string(u.pace) + "))))\n";
        }
        script += "(set! u (SynthText " + scheme_string(u.text) + "))\n";
        script += "(utt.save.wave u " + scheme_string(u.file.string()) + " 'riff)\n";
        if (paced) script += "(set! hts_engine_params " + std::string(engine_params) + ")\n";
    }
    return script;
}

void run_festival(const std::filesystem::path& script) {
    run_program({"festival", "-b", script.string()}, std::string(festival_packages));
}

std::vector<Phrases> speak(const std::vector<SoundRecipe>& recipes,
                           const std::filesystem::path& work_dir) {
    std::filesystem::create_directories(work_dir);
    std::vector<Utterance> utterances;
    // The recipe each utterance says a phrase of.
    std::vector<std::size_t> recipe_of;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const std::vector<std::string> phrases = recipes[i].phrases();
        for (std::size_t p = 0; p < phrases.size(); ++p) {
            const std::string file = "voice_" + std::to_string(i) + "_" + std::to_string(p);
            utterances.push_back({phrases[p], work_dir / (file + ".wav"), recipes[i].pace});
            recipe_of.push_back(i);
            std::filesystem::remove(utterances.back().file);
        }
    }
    const std::filesystem::path script = work_dir / "speak.scm";
    std::ofstream(script) << festival_script(utterances);
    std::string failure;
    try {
        run_festival(script);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::vector<Phrases> recordings(recipes.size());
    for (std::size_t u = 0; u < utterances.size(); ++u) {
        const Utterance& said = utterances[u];
        // The first text without a recording is where the voice stopped.
        if (!std::filesystem::exists(said.file)) {
            throw SpeakError(recipe_of[u], "festival wrote no recording of \"" + said.text + "\"" +
                                               (failure.empty() ? "" : " (" + failure + ")"));
        }
        recordings[recipe_of[u]].push_back(read_wav(said.file));
    }
    if (!failure.empty()) throw SpeakError(recipes.size(), failure);
    // Kept when anything fails above, so that the script and recordings can be looked at.
    std::filesystem::remove_all(work_dir);
    return recordings;
}

}  // namespace cook
