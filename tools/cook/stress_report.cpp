// voice_stress: prints every word of more than one syllable that the sound list says, with
// the syllables and stress the voice gives it, one word a line, so that a wrong stress can
// be found by reading (and mended in voice_lexicon.cpp).
//
//   voice_stress WORK_DIR
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "app/asset_lists.h"
#include "tools/cook/pronunciation.h"
#include "tools/cook/recipe.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: voice_stress WORK_DIR\n");
        return 2;
    }
    try {
        std::vector<std::string> texts;
        for (const rt::Sound& sound : rooms::sound_list()) {
            const cook::SoundRecipe recipe = cook::parse_sound_recipe(sound.recipe);
            if (recipe.kind != cook::SoundRecipe::Kind::say) continue;
            for (const std::string& phrase : recipe.phrases()) texts.push_back(phrase);
        }
        std::map<std::string, std::string> words;
        for (const auto& text : cook::pronounce(texts, argv[1])) {
            for (const cook::Pronunciation& p : text) {
                if (p.syllable_count() > 1) words[p.word] = p.syllables;
            }
        }
        for (const auto& [word, syllables] : words) {
            std::printf("%-16s %s\n", word.c_str(), syllables.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "voice_stress: error: %s\n", error.what());
        return 1;
    }
}
