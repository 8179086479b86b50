#include "kit/cards/card_sets.h"

namespace cards {

// Still cards, but the sea animals, which bob. Two bird card types carry a sound's prefix
// in their names; they are card types like the others.
const std::vector<CardMember>& bird_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_birds_Crow", "snd_crow", "crow", "draw:crow:263238:37474F:3A3F42"},
            {"obj_birds_dove", "snd_dove", "dove", "emoji:1f54a"},
            {"obj_birds_eagle", "snd_eagle", "eagle", "emoji:1f985"},
            {"obj_birds_ostrich", "snd_ostrich", "ostrich", "draw:ostrich:4E342E:D7A98C"},
            {"obj_birds_Owl", "snd_owl", "owl", "emoji:1f989"},
            {"obj_birds_parrot", "snd_parrot", "parrot", "emoji:1f99c"},
            {"obj_birds_peacock", "snd_peacock", "peacock", "emoji:1f99a"},
            {"obj_birds_seagull", "snd_seagull", "seagull", "draw:seagull:FAFAFA:9EB1BB:FBC02D"},
            {"snd_birds_sparrow", "snd_sparrow", "sparrow", "draw:sparrow:A1887F:6D4C41"},
            {"snd_birds_Woodpecker", "snd_woodpecker", "woodpecker",
             "draw:woodpecker:37474F:E53935"},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& farm_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_farm_cock", "snd_cock", "rooster", "emoji:1f413"},
            {"obj_farm_cow", "snd_Cow", "cow", "emoji:1f404"},
            {"obj_farm_duck", "snd_duck", "duck", "emoji:1f986"},
            {"obj_farm_goat", "snd_goat", "goat", "emoji:1f410"},
            {"obj_farm_hen", "snd_hen", "hen", "draw:hen"},
            {"obj_farm_horse", "snd_Horse", "horse", "emoji:1f40e"},
            {"obj_farm_pig", "snd_pig", "pig", "emoji:1f416"},
            {"obj_farm_rabbit", "snd_rabbit", "rabbit", "emoji:1f407"},
            {"obj_farm_shrimp", "snd_shrimp", "shrimp", "emoji:1f990"},
            {"obj_farm_turkey", "snd_turkey", "turkey", "emoji:1f983"},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& insect_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_insects_ant", "snd_Ant", "ant", "emoji:1f41c"},
            {"obj_insects_bee", "snd_Bee", "bee", "emoji:1f41d"},
            {"obj_insects_butterfly", "snd_Butterfly", "butterfly", "emoji:1f98b"},
            {"obj_insects_dragonfly", "snd_Dragonfly", "dragonfly", "draw:dragonfly:1E88E5:B3E5FC"},
            {"obj_insects_fly", "snd_Fly", "fly", "emoji:1fab0"},
            {"obj_insects_grasshopper", "snd_Grasshopper", "grasshopper", "emoji:1f997"},
            {"obj_insects_lady_bug", "snd_ladybug", "ladybug", "emoji:1f41e"},
            {"obj_insects_mosquito", "snd_Mosquito", "mosquito", "emoji:1f99f"},
            {"obj_insects_spider", "snd_Spider", "spider", "emoji:1f577"},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& pet_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_pets_cat", "snd_cat", "cat", "emoji:1f408"},
            {"obj_pets_dog", "snd_Dog", "dog", "emoji:1f415"},
            {"obj_pets_fish", "snd_fish", "fish", "emoji:1f41f"},
            {"obj_pets_hamster", "snd_hamster", "hamster", "emoji:1f439"},
            {"obj_pets_mouse", "snd_mouse", "mouse", "emoji:1f401"},
            {"obj_pets_turtle", "snd_turtle", "turtle", "emoji:1f422"},
        },
        presets::still_card, named_card);
    return set;
}

// The sea animals' names share the prefix of the number sequence's tiles; the dolphin's
// card is named after the insects.
const std::vector<CardMember>& sea_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_seq_crab", "snd_Crab", "crab", "emoji:1f980"},
            {"obj_seq_fish", "snd_fish", "fish", "emoji:1f420"},
            {"obj_seq_jelly_fish", "snd_Jellyfish", "jellyfish", "draw:jellyfish:BA68C8:E1BEE7"},
            {"obj_seq_lobster", "snd_Lobster", "lobster", "emoji:1f99e"},
            {"obj_seq_octopus", "snd_Octopus", "octopus", "emoji:1f419"},
            {"obj_seq_penguin", "snd_Penguin", "penguin", "emoji:1f427"},
            {"obj_seq_sea_horse", "snd_Seahorse", "seahorse", "draw:seahorse:FFA726:FFE0B2"},
            {"obj_seq_shark", "snd_Shark", "shark", "emoji:1f988"},
            {"obj_seq_star_fish", "snd_Starfish", "starfish", "draw:starfish:FF7043:FFCCBC"},
            {"obj_seq_whale", "snd_Whale", "whale", "emoji:1f40b"},
            {"obj_insects_dolphin", "snd_Dolphin", "dolphin", "emoji:1f42c"},
        },
        presets::bobbing_card, named_card);
    return set;
}

const std::vector<CardMember>& wild_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_wild_monkey", "snd_monkey", "monkey", "emoji:1f412"},
            {"obj_wild_bear", "snd_bear", "bear", "draw:bear"},
            {"obj_wild_elephant", "snd_elephant", "elephant", "emoji:1f418"},
            {"obj_wild_fox", "snd_fox", "fox", "draw:fox"},
            {"obj_wild_giraffe", "snd_giraffee", "giraffe", "emoji:1f992"},
            {"obj_wild_hippopotamus", "snd_Hippopotamus", "hippopotamus", "emoji:1f99b"},
            {"obj_wild_kangaroo", "snd_kangaroo", "kangaroo", "emoji:1f998"},
            {"obj_wild_lion", "snd_lion", "lion", "draw:lion"},
            {"obj_wild_tiger", "snd_tiger", "tiger", "emoji:1f405"},
            {"obj_wild_zebra", "snd_zebra", "zebra", "draw:zebra"},
        },
        presets::still_card, named_card);
    return set;
}

}  // namespace cards
