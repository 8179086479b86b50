/*
 * Builds the fruit and vegetable card tables from pairs of a card type name and a thing.
 * thing_members takes the sound, words, art and name from the thing, so a row here settles only
 * the type name and the place in the order. Both tables use the growing preset and the look with a
 * name band under the art.
 */
#include "kit/cards/card_sets.h"

namespace kit::cards {

using namespace things;

// Growing cards, each a thing alone on its card.
const std::vector<CardMember>& fruit_cards() {
    // Built on the first call and kept for the rest of the program: a TalkingCard holds a
    // reference to its member, so the table must stay in place.
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_apple", apple},
            {"obj_banana", banana},
            {"obj_blackberry", blackberry},
            {"obj_blueberry", blueberry},
            {"obj_Cherry", cherry},
            {"obj_Coconut", coconut},
            {"obj_dragon_fruit", dragon_fruit},
            {"obj_figs", figs},
            {"obj_gooseberry", gooseberry},
            {"obj_grapes", grapes},
            {"obj_kiwi", kiwi},
            {"obj_mango", mango},
            {"obj_orange", orange_fruit},
            {"obj_Papaya", papaya},
            {"obj_pear", pear},
            {"obj_pineapple", pineapple},
            {"obj_plum", plum},
            {"obj_pomegranate", pomegranate},
            {"obj_raspberry", raspberry},
            {"obj_strawberry", strawberry},
            {"obj_Watermelon", watermelon},
        },
        presets::growing_card, named_card);
    return set;
}

const std::vector<CardMember>& vegetable_cards() {
    // The type name need not match the thing: "obj_keera" shows cucumber. It still sets the
    // picture's name, as card_picture swaps only the part up to the first underscore:
    // "obj_ler_ginger" gives "spr_ler_ginger".
    static const std::vector<CardMember> set = thing_members(
        {
            {"obj_beetroot", beetroot},
            {"obj_brinjal", eggplant},
            {"obj_cabbage", cabbage},
            {"obj_carrot", carrot},
            {"obj_chayote", chayote},
            {"obj_corn", corn},
            {"obj_garlic", garlic},
            {"obj_green_chilli", green_chilli},
            {"obj_red_chilli", red_chilli},
            {"obj_keera", cucumber},
            {"obj_ladies_finger", lady_finger},
            {"obj_lemon", lemon},
            {"obj_mashroom", mushroom},
            {"obj_onion", onion},
            {"obj_potato", potato},
            {"obj_pumpkin", pumpkin},
            {"obj_radish", radish},
            {"obj_tomato", tomato},
            {"obj_capsicum", capsicum},
            {"obj_ler_ginger", ginger},
            {"obj_ler_bitter_gourd", bitter_gourd},
            {"obj_ler_broccoli", broccoli},
            {"obj_ler_cauliflower", cauliflower},
            {"obj_ler_celery", celery},
        },
        presets::growing_card, named_card);
    return set;
}

}  // namespace kit::cards
