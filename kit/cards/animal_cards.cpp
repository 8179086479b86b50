/*
 * Builds the animal card sets from tables that pair a card type's name with the thing it shows;
 * thing_members takes the sound, words and art from the thing, so the tables repeat none of them.
 * Each function builds its set on the first call and returns that same set afterwards. All use the
 * named_card look and differ only in their rows and preset.
 */
#include "kit/cards/card_sets.h"

namespace kit::cards {

using namespace things;

// Still cards, but the sea animals, which bob. Two bird card types carry a sound's prefix
// in their names; they are card types like the others.
const std::vector<CardMember>& bird_cards() {
    // Being static, the set keeps its address until the program ends, so the pointers that
    // all_card_sets gives out stay good. The type's name also makes the picture's name, with only
    // the part before the first underscore replaced: snd_birds_sparrow gives spr_birds_sparrow,
    // and obj_birds_Crow keeps its capital in spr_birds_Crow.
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_birds_Crow", crow},
            {"obj_birds_dove", dove},
            {"obj_birds_eagle", eagle},
            {"obj_birds_ostrich", ostrich},
            {"obj_birds_Owl", owl},
            {"obj_birds_parrot", parrot},
            {"obj_birds_peacock", peacock},
            {"obj_birds_seagull", seagull},
            {"snd_birds_sparrow", sparrow},
            {"snd_birds_Woodpecker", woodpecker},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& farm_animal_cards() {
    // A type's name need not match its thing: obj_farm_cock shows rooster, and card_of finds the
    // card by the thing, not by the type.
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_farm_cock", rooster},
            {"obj_farm_cow", cow},
            {"obj_farm_duck", duck},
            {"obj_farm_goat", goat},
            {"obj_farm_hen", hen},
            {"obj_farm_horse", horse},
            {"obj_farm_pig", pig},
            {"obj_farm_rabbit", rabbit},
            {"obj_farm_shrimp", shrimp},
            {"obj_farm_turkey", turkey},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& insect_cards() {
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_insects_ant", ant},
            {"obj_insects_bee", bee},
            {"obj_insects_butterfly", butterfly},
            {"obj_insects_dragonfly", dragonfly},
            {"obj_insects_fly", fly},
            {"obj_insects_grasshopper", grasshopper},
            {"obj_insects_lady_bug", ladybug},
            {"obj_insects_mosquito", mosquito},
            {"obj_insects_spider", spider},
        },
        presets::still_card, named_card);
    return set;
}

const std::vector<CardMember>& pet_cards() {
    // The fish here is a different thing from the sea animals' tropical_fish, so card_of finds
    // each in its own set only.
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_pets_cat", cat},
            {"obj_pets_dog", dog},
            {"obj_pets_fish", fish},
            {"obj_pets_hamster", hamster},
            {"obj_pets_mouse", mouse},
            {"obj_pets_turtle", turtle},
        },
        presets::still_card, named_card);
    return set;
}

// The sea animals' names share the prefix of the number sequence's tiles; the dolphin's
// card is named after the insects.
const std::vector<CardMember>& sea_animal_cards() {
    // Picture names follow the types here as well, so the dolphin's is spr_insects_dolphin;
    // renaming a type also renames its picture.
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_seq_crab", crab},
            {"obj_seq_fish", tropical_fish},
            {"obj_seq_jelly_fish", jellyfish},
            {"obj_seq_lobster", lobster},
            {"obj_seq_octopus", octopus},
            {"obj_seq_penguin", penguin},
            {"obj_seq_sea_horse", seahorse},
            {"obj_seq_shark", shark},
            {"obj_seq_star_fish", starfish},
            {"obj_seq_whale", whale},
            {"obj_insects_dolphin", dolphin},
        },
        presets::bobbing_card, named_card);
    return set;
}

const std::vector<CardMember>& wild_animal_cards() {
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_wild_monkey", monkey},
            {"obj_wild_bear", bear},
            {"obj_wild_elephant", elephant},
            {"obj_wild_fox", fox},
            {"obj_wild_giraffe", giraffe},
            {"obj_wild_hippopotamus", hippopotamus},
            {"obj_wild_kangaroo", kangaroo},
            {"obj_wild_lion", lion},
            {"obj_wild_tiger", tiger},
            {"obj_wild_zebra", zebra},
        },
        presets::still_card, named_card);
    return set;
}

}  // namespace kit::cards
