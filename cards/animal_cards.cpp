/*
 * Holds the card tables of six kinds of animals, one function to a kind. Each function builds its
 * table on its first call, from rows that pair a card type with its sound, and later calls return
 * the same vector. The preset passed with the rows applies to the whole set. A row's position is
 * its place in the activity, so reordering rows reorders the cards shown.
 */
#include "cards/card_sets.h"

namespace cards {

// Still cards, but the sea animals, which bob. Two bird card types carry a sound's prefix
// in their names; they are card types like the others.
const std::vector<CardMember>& bird_cards() {
    // The table is static because callers keep hold of it: all_card_sets stores its address, which
    // would dangle if the vector were local to one call.
    static const std::vector<CardMember> set = members(
        {
            {"obj_birds_Crow", "snd_crow"},
            {"obj_birds_dove", "snd_dove"},
            {"obj_birds_eagle", "snd_eagle"},
            {"obj_birds_ostrich", "snd_ostrich"},
            {"obj_birds_Owl", "snd_owl"},
            {"obj_birds_parrot", "snd_parrot"},
            {"obj_birds_peacock", "snd_peacock"},
            {"obj_birds_seagull", "snd_seagull"},
            {"snd_birds_sparrow", "snd_sparrow"},
            {"snd_birds_Woodpecker", "snd_woodpecker"},
        },
        presets::still_card);
    return set;
}

// The counting pictures also look up the duck, pig and rabbit in this set, so those rows serve
// more than the farm activity.
const std::vector<CardMember>& farm_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_farm_cock", "snd_cock"},
            {"obj_farm_cow", "snd_Cow"},
            {"obj_farm_duck", "snd_duck"},
            {"obj_farm_goat", "snd_goat"},
            {"obj_farm_hen", "snd_hen"},
            {"obj_farm_horse", "snd_Horse"},
            {"obj_farm_pig", "snd_pig"},
            {"obj_farm_rabbit", "snd_rabbit"},
            {"obj_farm_shrimp", "snd_shrimp"},
            {"obj_farm_turkey", "snd_turkey"},
        },
        presets::still_card);
    return set;
}

const std::vector<CardMember>& insect_cards() {
    // Both names are written out since one can't be derived from the other: obj_insects_lady_bug
    // goes with snd_ladybug, and snd_Ant has a capital that its type lacks.
    static const std::vector<CardMember> set = members(
        {
            {"obj_insects_ant", "snd_Ant"},
            {"obj_insects_bee", "snd_Bee"},
            {"obj_insects_butterfly", "snd_Butterfly"},
            {"obj_insects_dragonfly", "snd_Dragonfly"},
            {"obj_insects_fly", "snd_Fly"},
            {"obj_insects_grasshopper", "snd_Grasshopper"},
            {"obj_insects_lady_bug", "snd_ladybug"},
            {"obj_insects_mosquito", "snd_Mosquito"},
            {"obj_insects_spider", "snd_Spider"},
        },
        presets::still_card);
    return set;
}

// The fish says snd_fish, as does obj_seq_fish among the sea animals: two distinct types share one
// sound.
const std::vector<CardMember>& pet_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_pets_cat", "snd_cat"},
            {"obj_pets_dog", "snd_Dog"},
            {"obj_pets_fish", "snd_fish"},
            {"obj_pets_hamster", "snd_hamster"},
            {"obj_pets_mouse", "snd_mouse"},
            {"obj_pets_turtle", "snd_turtle"},
        },
        presets::still_card);
    return set;
}

// The sea animals' names share the prefix of the number sequence's tiles; the dolphin's
// card is named after the insects.
const std::vector<CardMember>& sea_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_seq_crab", "snd_Crab"},
            {"obj_seq_fish", "snd_fish"},
            {"obj_seq_jelly_fish", "snd_Jellyfish"},
            {"obj_seq_lobster", "snd_Lobster"},
            {"obj_seq_octopus", "snd_Octopus"},
            {"obj_seq_penguin", "snd_Penguin"},
            {"obj_seq_sea_horse", "snd_Seahorse"},
            {"obj_seq_shark", "snd_Shark"},
            {"obj_seq_star_fish", "snd_Starfish"},
            {"obj_seq_whale", "snd_Whale"},
            {"obj_insects_dolphin", "snd_Dolphin"},
        },
        presets::bobbing_card);
    return set;
}

// The rows start with the monkey and are not alphabetical; sorting them would change the order of
// the activity.
const std::vector<CardMember>& wild_animal_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_wild_monkey", "snd_monkey"},
            {"obj_wild_bear", "snd_bear"},
            {"obj_wild_elephant", "snd_elephant"},
            {"obj_wild_fox", "snd_fox"},
            {"obj_wild_giraffe", "snd_giraffee"},
            {"obj_wild_hippopotamus", "snd_Hippopotamus"},
            {"obj_wild_kangaroo", "snd_kangaroo"},
            {"obj_wild_lion", "snd_lion"},
            {"obj_wild_tiger", "snd_tiger"},
            {"obj_wild_zebra", "snd_zebra"},
        },
        presets::still_card);
    return set;
}

}  // namespace cards
