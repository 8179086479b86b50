#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cook {

// How the voice says one word of a text: its syllables in the form of Festival's lexicon,
// "((hh eh p) 1) ((t ax) 0) ((g aa n) 1)" (each syllable's phones and its stress, 1 or 0),
// and when the word starts and ends in the recording, in seconds.
struct Pronunciation {
    std::string word;
    std::string syllables;
    double start = 0;
    double end = 0;

    int syllable_count() const;
};

// Asks Festival, with the voice and lexicon of the voice script, how it says every word of
// each text (in the order of the texts, each text's words in order), working in `work_dir`.
std::vector<std::vector<Pronunciation>> pronounce(const std::vector<std::string>& texts,
                                                  const std::filesystem::path& work_dir);

}  // namespace cook
