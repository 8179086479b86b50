#include "cards/number_words.h"
#include "rooms/asset_lists.h"

namespace rooms {

namespace {
// The longest number ("seventy seven") takes about 66 frames as the voice says it.
constexpr int number_frames = 90;
// "for" must end before the word, 40 frames after it.
constexpr int linking_frames = 40;
// A word has until the next card of its room speaks.
constexpr int word_frames = 90;

struct Word {
    const char* sound;
    const char* words;  // as the voice should say them
};

// The words of the letter-for-word cards and the shape example things that no card set
// says as well.
constexpr Word words[] = {
    {"snd_alarm", "alarm clock"},
    {"snd_ball", "ball"},
    {"snd_balloon", "balloon"},
    {"snd_christmas_star", "christmas star"},
    {"snd_clock", "clock"},
    {"snd_dice", "dice"},
    {"snd_egg", "egg"},
    {"snd_fan", "fan"},
    {"snd_hanger", "hanger"},
    {"snd_honeydew", "honeydew"},
    {"snd_ice_cream", "ice cream"},
    {"snd_indian_parsley", "indian parsley"},
    {"snd_jack_fruit", "jackfruit"},
    {"snd_jug", "jug"},
    {"snd_kite", "kite"},
    {"snd_lollipop", "lollipop"},
    {"snd_magic_wand", "magic wand"},
    {"snd_mobile", "mobile phone"},
    {"snd_nectarine", "nectarine"},
    {"snd_nest", "nest"},
    {"snd_quill", "quill"},
    {"snd_quince", "quince"},
    {"snd_racetrack", "race track"},
    {"snd_rugby_ball", "rugby ball"},
    {"snd_sandwitch", "sandwich"},
    {"snd_signboard", "sign board"},
    {"snd_sun", "sun"},
    {"snd_tv", "tee vee"},
    {"snd_ugly_fruit", "ugli fruit"},
    {"snd_umbrella", "umbrella"},
    {"snd_van", "van"},
    {"snd_vanilla_beans", "vanilla beans"},
    {"snd_watch", "watch"},
    {"snd_wheel", "wheel"},
    {"snd_window", "window"},
    {"snd_ximenia", "zy meenia"},
    {"snd_xylophone", "xylophone"},
    {"snd_yacht", "yacht"},
    {"snd_yam", "yam"},
    {"snd_zucchini", "zucchini"},
};
}  // namespace

std::vector<rt::Sound> number_and_word_sounds() {
    std::vector<rt::Sound> sounds;
    for (int n = 0; n <= 100; ++n) {
        sounds.push_back({cards::number_sound(n), number_frames, "say:" + cards::number_words(n)});
    }
    sounds.push_back({"snd_for", linking_frames, "say:for"});
    for (const Word& w : words) {
        sounds.push_back({w.sound, word_frames, std::string("say:") + w.words});
    }
    return sounds;
}

}  // namespace rooms
