#include <array>
#include <cctype>
#include <string>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {

// Each letter's name as the voice should say it, so that "a" is said as the letter's name
// and not as the article.
constexpr std::array<const char*, 26> letter_names{
    "ay",  "bee", "see", "dee", "ee",         "eff",  "jee", "aych", "eye",
    "jay", "kay", "ell", "em",  "en",         "oh",   "pee", "cue",  "are",
    "ess", "tee", "you", "vee", "double you", "ecks", "why", "zee"};

// A letter's voice is followed by the next word of a letter-for-word card 40 frames later,
// so it must end by then.
constexpr int letter_frames = 40;
// Every word of the cards: one or two words, well within a second and a half.
constexpr int word_frames = 90;

// The words of every card sound that is said as its name reads ("snd_dragon_fruit" says
// "dragon fruit"), then those said otherwise.
constexpr std::array plain_words{
    // colours
    "snd_red",
    "snd_blue",
    "snd_yellow",
    "snd_green",
    "snd_orange",
    "snd_pink",
    "snd_purple",
    "snd_brown",
    "snd_black",
    "snd_white",
    "snd_grey",
    // shapes
    "snd_circle",
    "snd_oval",
    "snd_triangle",
    "snd_square",
    "snd_rectangle",
    "snd_heart",
    "snd_star",
    "snd_arrow",
    "snd_crescent",
    "snd_cross",
    "snd_rhombus",
    "snd_pentagon",
    "snd_hexagon",
    "snd_heptagon",
    "snd_octagon",
    // fruits (snd_orange stands with the colours)
    "snd_apple",
    "snd_banana",
    "snd_blackberry",
    "snd_blueberry",
    "snd_cherry",
    "snd_coconut",
    "snd_dragon_fruit",
    "snd_figs",
    "snd_Gooseberry",
    "snd_grapes",
    "snd_kiwi",
    "snd_mango",
    "snd_papaya",
    "snd_pear",
    "snd_pineapple",
    "snd_Plum",
    "snd_Pomegranate",
    "snd_Raspberry",
    "snd_Strawberry",
    "snd_watermelon",
    // vegetables
    "snd_Beetroot",
    "snd_Cabbage",
    "snd_carrot",
    "snd_Corn",
    "snd_Garlic",
    "snd_Green_chilli",
    "snd_Red_chilli",
    "snd_Cucumber",
    "snd_Lady_finger",
    "snd_Lemon",
    "snd_mushroom",
    "snd_Onion",
    "snd_potato",
    "snd_Pumpkin",
    "snd_radish",
    "snd_tomato",
    "snd_capsicum",
    "snd_Ginger",
    "snd_Bitter_gourd",
    "snd_Broccoli",
    "snd_Cauliflower",
    "snd_Celery",
    // birds
    "snd_crow",
    "snd_dove",
    "snd_eagle",
    "snd_ostrich",
    "snd_owl",
    "snd_parrot",
    "snd_peacock",
    "snd_seagull",
    "snd_sparrow",
    "snd_woodpecker",
    // farm animals
    "snd_Cow",
    "snd_duck",
    "snd_goat",
    "snd_hen",
    "snd_Horse",
    "snd_pig",
    "snd_rabbit",
    "snd_shrimp",
    "snd_turkey",
    // insects
    "snd_Ant",
    "snd_Bee",
    "snd_Butterfly",
    "snd_Dragonfly",
    "snd_Fly",
    "snd_Grasshopper",
    "snd_ladybug",
    "snd_Mosquito",
    "snd_Spider",
    // pets (snd_fish is also the sea's fish)
    "snd_cat",
    "snd_Dog",
    "snd_fish",
    "snd_hamster",
    "snd_mouse",
    "snd_turtle",
    // sea animals
    "snd_Crab",
    "snd_Jellyfish",
    "snd_Lobster",
    "snd_Octopus",
    "snd_Penguin",
    "snd_Seahorse",
    "snd_Shark",
    "snd_Starfish",
    "snd_Whale",
    "snd_Dolphin",
    // wild animals
    "snd_monkey",
    "snd_bear",
    "snd_elephant",
    "snd_fox",
    "snd_Hippopotamus",
    "snd_kangaroo",
    "snd_lion",
    "snd_tiger",
    "snd_zebra",
    // transport
    "snd_aeroplane",
    "snd_ambulance",
    "snd_motor_bike",
    "snd_boat",
    "snd_bus",
    "snd_car",
    "snd_helicopter",
    "snd_parachute",
    "snd_school_bus",
    "snd_ship",
    "snd_train",
    "snd_truck",
    // body parts
    "snd_head",
    "snd_eye",
    "snd_ear",
    "snd_nose",
    "snd_mouth",
    "snd_hand",
    "snd_leg",
    "snd_knee",
    "snd_foot",
    // seasons
    "snd_spring_season",
    "snd_summer_season",
    "snd_rainy_season",
    "snd_winter_season",
};

struct SaidAs {
    const char* sound;
    const char* words;
};
constexpr std::array said_otherwise{
    SaidAs{"snd_egg_plant", "eggplant"},
    SaidAs{"snd_Chayote", "chy oh tay"},
    SaidAs{"snd_giraffee", "giraffe"},
    SaidAs{"snd_cock", "rooster"},
};

// "snd_Green_chilli" is said "green chilli".
std::string words_of(const std::string& sound) {
    std::string words = sound.substr(4);
    for (char& c : words) {
        c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

}  // namespace

std::vector<rt::Sound> card_sounds() {
    std::vector<rt::Sound> sounds;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        sounds.push_back({std::string("snd_alpha_") + letter, letter_frames,
                          std::string("say:") + letter_names[letter - 'a']});
    }
    for (const char* sound : plain_words) {
        sounds.push_back({sound, word_frames, "say:" + words_of(sound)});
    }
    for (const SaidAs& s : said_otherwise) {
        sounds.push_back({s.sound, word_frames, std::string("say:") + s.words});
    }
    return sounds;
}

}  // namespace rooms
