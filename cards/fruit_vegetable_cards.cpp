/*
 * Builds two fixed lists of cards, one of fruit and one of vegetables, by handing pairs of an obj_
 * name and a snd_ name to members() together with the growing_card preset. Each list is made on
 * the first call of its function and kept, so later calls only hand back the same vector. The two
 * functions share no state and may be called in either order.
 */
#include "cards/card_sets.h"

namespace cards {

// Growing cards; each sound keeps its recording's own capitalisation and word.
const std::vector<CardMember>& fruit_cards() {
    // A function-local static is initialised once, even if several threads make the first call
    // together.
    static const std::vector<CardMember> set = members(
        {
            {"obj_apple", "snd_apple"},
            {"obj_banana", "snd_banana"},
            {"obj_blackberry", "snd_blackberry"},
            {"obj_blueberry", "snd_blueberry"},
            {"obj_Cherry", "snd_cherry"},
            {"obj_Coconut", "snd_coconut"},
            {"obj_dragon_fruit", "snd_dragon_fruit"},
            {"obj_figs", "snd_figs"},
            {"obj_gooseberry", "snd_Gooseberry"},
            {"obj_grapes", "snd_grapes"},
            {"obj_kiwi", "snd_kiwi"},
            {"obj_mango", "snd_mango"},
            {"obj_orange", "snd_orange"},
            {"obj_Papaya", "snd_papaya"},
            {"obj_pear", "snd_pear"},
            {"obj_pineapple", "snd_pineapple"},
            {"obj_plum", "snd_Plum"},
            {"obj_pomegranate", "snd_Pomegranate"},
            {"obj_raspberry", "snd_Raspberry"},
            {"obj_strawberry", "snd_Strawberry"},
            {"obj_Watermelon", "snd_watermelon"},
        },
        presets::growing_card);
    // The reference stays good until the statics are destroyed at program exit; `auto` without `&`
    // at the call would copy the whole vector.
    return set;
}

// Neither name of a pair can be worked out from the other: obj_brinjal goes with snd_egg_plant,
// and obj_keera with snd_Cucumber.
const std::vector<CardMember>& vegetable_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_beetroot", "snd_Beetroot"},
            {"obj_brinjal", "snd_egg_plant"},
            {"obj_cabbage", "snd_Cabbage"},
            {"obj_carrot", "snd_carrot"},
            {"obj_chayote", "snd_Chayote"},
            {"obj_corn", "snd_Corn"},
            {"obj_garlic", "snd_Garlic"},
            {"obj_green_chilli", "snd_Green_chilli"},
            {"obj_red_chilli", "snd_Red_chilli"},
            {"obj_keera", "snd_Cucumber"},
            {"obj_ladies_finger", "snd_Lady_finger"},
            {"obj_lemon", "snd_Lemon"},
            {"obj_mashroom", "snd_mushroom"},
            {"obj_onion", "snd_Onion"},
            {"obj_potato", "snd_potato"},
            {"obj_pumpkin", "snd_Pumpkin"},
            {"obj_radish", "snd_radish"},
            {"obj_tomato", "snd_tomato"},
            {"obj_capsicum", "snd_capsicum"},
            {"obj_ler_ginger", "snd_Ginger"},
            {"obj_ler_bitter_gourd", "snd_Bitter_gourd"},
            {"obj_ler_broccoli", "snd_Broccoli"},
            {"obj_ler_cauliflower", "snd_Cauliflower"},
            {"obj_ler_celery", "snd_Celery"},
        },
        presets::growing_card);
    return set;
}

}  // namespace cards
