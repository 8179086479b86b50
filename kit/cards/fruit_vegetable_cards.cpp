#include "kit/cards/card_sets.h"

namespace cards {

// Growing cards, each a thing alone on its card; each sound keeps its recording's own
// capitalisation.
const std::vector<CardMember>& fruit_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_apple", "snd_apple", "apple", "emoji:1f34e"},
            {"obj_banana", "snd_banana", "banana", "emoji:1f34c"},
            {"obj_blackberry", "snd_blackberry", "blackberry", "draw:berries:3A1F4D:5E3A78"},
            {"obj_blueberry", "snd_blueberry", "blueberry", "emoji:1fad0"},
            {"obj_Cherry", "snd_cherry", "cherry", "emoji:1f352"},
            {"obj_Coconut", "snd_coconut", "coconut", "emoji:1f965"},
            {"obj_dragon_fruit", "snd_dragon_fruit", "dragon fruit",
             "draw:dragon_fruit:E91E63:8BC34A"},
            {"obj_figs", "snd_figs", "figs", "draw:fig:6A1B9A:9C4DCC"},
            {"obj_gooseberry", "snd_Gooseberry", "gooseberry", "draw:gooseberry:B5D96B:7CB342"},
            {"obj_grapes", "snd_grapes", "grapes", "emoji:1f347"},
            {"obj_kiwi", "snd_kiwi", "kiwi", "emoji:1f95d"},
            {"obj_mango", "snd_mango", "mango", "emoji:1f96d"},
            {"obj_orange", "snd_orange", "orange", "emoji:1f34a"},
            {"obj_Papaya", "snd_papaya", "papaya", "draw:papaya:FF8A3D:8BC34A"},
            {"obj_pear", "snd_pear", "pear", "emoji:1f350"},
            {"obj_pineapple", "snd_pineapple", "pineapple", "emoji:1f34d"},
            {"obj_plum", "snd_Plum", "plum", "draw:plum:6A1B6A:558B2F"},
            {"obj_pomegranate", "snd_Pomegranate", "pomegranate", "draw:pomegranate:C62828:8D2A2A"},
            {"obj_raspberry", "snd_Raspberry", "raspberry", "draw:berries:D81B60:F06292"},
            {"obj_strawberry", "snd_Strawberry", "strawberry", "emoji:1f353"},
            {"obj_Watermelon", "snd_watermelon", "watermelon", "emoji:1f349"},
        },
        presets::growing_card, named_card);
    return set;
}

const std::vector<CardMember>& vegetable_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_beetroot", "snd_Beetroot", "beetroot", "draw:root:8E1B4B:4CAF50"},
            {"obj_brinjal", "snd_egg_plant", "eggplant", "emoji:1f346"},
            {"obj_cabbage", "snd_Cabbage", "cabbage", "draw:cabbage:9CCC65:689F38"},
            {"obj_carrot", "snd_carrot", "carrot", "emoji:1f955"},
            {"obj_chayote", "snd_Chayote", "chayote", "draw:chayote:AED581:7CB342"},
            {"obj_corn", "snd_Corn", "corn", "emoji:1f33d"},
            {"obj_garlic", "snd_Garlic", "garlic", "emoji:1f9c4"},
            {"obj_green_chilli", "snd_Green_chilli", "green chilli",
             "emoji:1f336:B20500=1B5E20:EB382F=2E8B3A:FF1744=5CC465:7F972D=6B7F2A:A0BD46=8FA83C"},
            {"obj_red_chilli", "snd_Red_chilli", "red chilli", "emoji:1f336"},
            {"obj_keera", "snd_Cucumber", "cucumber", "emoji:1f952"},
            {"obj_ladies_finger", "snd_Lady_finger", "lady finger", "draw:okra:7CB342:558B2F"},
            {"obj_lemon", "snd_Lemon", "lemon", "emoji:1f34b"},
            {"obj_mashroom", "snd_mushroom", "mushroom", "draw:mushroom:A1785C:F3E5D0"},
            {"obj_onion", "snd_Onion", "onion", "emoji:1f9c5"},
            {"obj_potato", "snd_potato", "potato", "emoji:1f954"},
            {"obj_pumpkin", "snd_Pumpkin", "pumpkin", "draw:pumpkin:FB8C00:558B2F"},
            {"obj_radish", "snd_radish", "radish", "draw:root:EC407A:4CAF50"},
            {"obj_tomato", "snd_tomato", "tomato", "emoji:1f345"},
            {"obj_capsicum", "snd_capsicum", "capsicum", "emoji:1fad1"},
            {"obj_ler_ginger", "snd_Ginger", "ginger", "draw:ginger:D7B47A:A1887F"},
            {"obj_ler_bitter_gourd", "snd_Bitter_gourd", "bitter gourd",
             "draw:bitter_gourd:689F38:33691E"},
            {"obj_ler_broccoli", "snd_Broccoli", "broccoli", "emoji:1f966"},
            {"obj_ler_cauliflower", "snd_Cauliflower", "cauliflower",
             "draw:cauliflower:FFF8E1:7CB342"},
            {"obj_ler_celery", "snd_Celery", "celery", "draw:celery:9CCC65:558B2F"},
        },
        presets::growing_card, named_card);
    return set;
}

}  // namespace cards
