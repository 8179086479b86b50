/*
 * Holds a catalogue of nameable things as compile-time constants, each joining a sound name,
 * spoken words and a recipe for its picture, and for some a colour from colours.h. The constants
 * are inline, so each has one address across the whole program, and so have the colours they point
 * to. The lookup at the end depends on that: it finds the example of a colour by comparing
 * addresses, not names. Nothing here is changed at run time, and the text is held as plain
 * pointers to literals.
 */
#pragma once

#include <array>

#include "kit/colours.h"

namespace kit::things {

// A thing a child can name, the same wherever it is shown: the sound that says it (none for
// a thing only ever shown), the words the voice says, its art (an emoji
// "emoji:CODEPOINTS[:FROM=TO...]" or a drawing "draw:NAME:COLOURS", layers joined by '&'),
// the one colour a child would call it where it has one, and how its name is written where
// that is not as the voice spells it ("tee vee" is written "TV").
struct Thing {
    // Null for flamingo, frog and sheep, so code that plays a thing's sound has to test it first.
    // The name can't be worked out from the words or the constant: jackfruit has "snd_jack_fruit"
    // and rooster has "snd_cock", and capitals vary from one thing to the next.
    const char* sound;
    // Spelled for the voice, so it may differ from what a child should read; use written() for
    // text on the screen. It isn't unique either, as several things share the same words.
    const char* words;
    // Independent of the other fields: two things may share a picture, and things with the same
    // words may have different ones.
    const char* art;
    // Points at one of the constants of colours.h, never at a copy, because example_of() compares
    // addresses. Left out, it is null, which means that the thing has no one colour to be asked
    // about, whatever paint its art uses.
    const Colour* colour = nullptr;
    // Comes last, so a thing that sets it without a colour has to pass nullptr for the colour
    // first, as ximenia and tv do.
    const char* written = nullptr;
};

// How the thing's name is written.
constexpr const char* written(const Thing& t) {
    // Gives "TV" for tv, whose words are "tee vee", and "apple" for apple, which sets no written
    // form. The result points at a literal and needs no freeing.
    return t.written != nullptr ? t.written : t.words;
}

// clang-format off
// Fruits.
inline constexpr Thing apple{"snd_apple", "apple", "emoji:1f34e", &red};
inline constexpr Thing banana{"snd_banana", "banana", "emoji:1f34c", &yellow};
// Uses the same drawing as raspberry, "berries", and differs from it only in the two colours
// passed.
inline constexpr Thing blackberry{"snd_blackberry", "blackberry", "draw:berries:3A1F4D:5E3A78"};
// Carrying a colour doesn't make a thing the example of it: blueberry is blue, but colour_examples
// holds blue_whale for that colour.
inline constexpr Thing blueberry{"snd_blueberry", "blueberry", "emoji:1fad0", &blue};
inline constexpr Thing cherry{"snd_cherry", "cherry", "emoji:1f352"};
inline constexpr Thing coconut{"snd_coconut", "coconut", "emoji:1f965", &brown};
inline constexpr Thing dragon_fruit{"snd_dragon_fruit", "dragon fruit", "draw:dragon_fruit:E91E63:8BC34A"};
inline constexpr Thing figs{"snd_figs", "figs", "draw:fig:6A1B9A:9C4DCC"};
inline constexpr Thing gooseberry{"snd_Gooseberry", "gooseberry", "draw:gooseberry:B5D96B:7CB342"};
inline constexpr Thing grapes{"snd_grapes", "grapes", "emoji:1f347", &purple};
inline constexpr Thing honeydew{"snd_honeydew", "honeydew", "emoji:1f348"};
inline constexpr Thing jackfruit{"snd_jack_fruit", "jackfruit", "draw:thing_jackfruit"};
inline constexpr Thing kiwi{"snd_kiwi", "kiwi", "emoji:1f95d"};
inline constexpr Thing mango{"snd_mango", "mango", "emoji:1f96d"};
inline constexpr Thing nectarine{"snd_nectarine", "nectarine", "draw:nectarine:C62828:FFB300"};
// The fruit and its colour are the same word, said by the one voice.
inline constexpr Thing orange_fruit{orange.sound, "orange", "emoji:1f34a", &orange};
inline constexpr Thing papaya{"snd_papaya", "papaya", "draw:papaya:FF8A3D:8BC34A"};
inline constexpr Thing pear{"snd_pear", "pear", "emoji:1f350"};
inline constexpr Thing pineapple{"snd_pineapple", "pineapple", "emoji:1f34d"};
// The paint in the art and the colour are set separately, so repainting a thing means checking
// that its colour still fits.
inline constexpr Thing plum{"snd_Plum", "plum", "draw:plum:6A1B6A:558B2F", &purple};
inline constexpr Thing pomegranate{"snd_Pomegranate", "pomegranate", "draw:pomegranate:C62828:8D2A2A"};
inline constexpr Thing quince{"snd_quince", "quince", "draw:quince:FBC02D:7CB342"};
inline constexpr Thing raspberry{"snd_Raspberry", "raspberry", "draw:berries:D81B60:F06292"};
inline constexpr Thing strawberry{"snd_Strawberry", "strawberry", "emoji:1f353", &red};
inline constexpr Thing ugli_fruit{"snd_ugly_fruit", "ugli fruit", "draw:thing_ugli_fruit"};
inline constexpr Thing watermelon{"snd_watermelon", "watermelon", "emoji:1f349"};
// The words are a respelling that leads the voice to the right sound, so they must not be
// corrected to the real spelling, which stands in the last field.
inline constexpr Thing ximenia{"snd_ximenia", "zy meenia", "draw:thing_ximenia", nullptr, "ximenia"};

// Vegetables and herbs.
inline constexpr Thing beetroot{"snd_Beetroot", "beetroot", "draw:root:8E1B4B:4CAF50"};
inline constexpr Thing bitter_gourd{"snd_Bitter_gourd", "bitter gourd", "draw:bitter_gourd:689F38:33691E"};
inline constexpr Thing broccoli{"snd_Broccoli", "broccoli", "emoji:1f966", &green};
inline constexpr Thing cabbage{"snd_Cabbage", "cabbage", "draw:cabbage:9CCC65:689F38"};
inline constexpr Thing capsicum{"snd_capsicum", "capsicum", "emoji:1fad1"};
inline constexpr Thing carrot{"snd_carrot", "carrot", "emoji:1f955", &orange};
// The paint is FFF8E1, not the FFFFFF of the colour white: the colour is what the thing is called,
// not an exact match of its paint.
inline constexpr Thing cauliflower{"snd_Cauliflower", "cauliflower", "draw:cauliflower:FFF8E1:7CB342", &white};
inline constexpr Thing celery{"snd_Celery", "celery", "draw:celery:9CCC65:558B2F"};
inline constexpr Thing chayote{"snd_Chayote", "chayote", "draw:chayote:AED581:7CB342"};
inline constexpr Thing corn{"snd_Corn", "corn", "emoji:1f33d", &yellow};
inline constexpr Thing cucumber{"snd_Cucumber", "cucumber", "emoji:1f952", &green};
inline constexpr Thing eggplant{"snd_egg_plant", "eggplant", "emoji:1f346", &purple};
inline constexpr Thing garlic{"snd_Garlic", "garlic", "emoji:1f9c4"};
inline constexpr Thing ginger{"snd_Ginger", "ginger", "draw:ginger:D7B47A:A1887F"};
// The same emoji as red_chilli, turned green by five FROM=TO pairs; the first replaces B20500 by
// 1B5E20. Neither chilli sets a colour, although the names mention one.
inline constexpr Thing green_chilli{"snd_Green_chilli", "green chilli",
    "emoji:1f336:B20500=1B5E20:EB382F=2E8B3A:FF1744=5CC465:7F972D=6B7F2A:A0BD46=8FA83C"};
inline constexpr Thing indian_parsley{"snd_indian_parsley", "indian parsley", "emoji:1f33f"};
// The drawing goes by its own name, "okra", which need not follow the constant's name or the
// words.
inline constexpr Thing lady_finger{"snd_Lady_finger", "lady finger", "draw:okra:7CB342:558B2F"};
inline constexpr Thing lemon{"snd_Lemon", "lemon", "emoji:1f34b", &yellow};
inline constexpr Thing mushroom{"snd_mushroom", "mushroom", "draw:mushroom:A1785C:F3E5D0"};
inline constexpr Thing onion{"snd_Onion", "onion", "emoji:1f9c5"};
inline constexpr Thing potato{"snd_potato", "potato", "emoji:1f954"};
inline constexpr Thing pumpkin{"snd_Pumpkin", "pumpkin", "draw:pumpkin:FB8C00:558B2F"};
inline constexpr Thing radish{"snd_radish", "radish", "draw:root:EC407A:4CAF50", &pink};
inline constexpr Thing red_chilli{"snd_Red_chilli", "red chilli", "emoji:1f336"};
inline constexpr Thing tomato{"snd_tomato", "tomato", "emoji:1f345", &red};
// The voice says "vanilla beans" while the card reads "vanilla".
inline constexpr Thing vanilla{"snd_vanilla_beans", "vanilla beans", "draw:thing_vanilla", nullptr, "vanilla"};
inline constexpr Thing yam{"snd_yam", "yam", "emoji:1f360"};
inline constexpr Thing zucchini{"snd_zucchini", "zucchini", "draw:zucchini:1F4A1F:8F9A3A"};

// Birds.
inline constexpr Thing crow{"snd_crow", "crow", "draw:crow:263238:37474F:3A3F42", &black};
// Has the same sound, words and colour as white_dove and differs only in its art, so tell such
// things apart by the address of the constant, not by sound or words.
inline constexpr Thing dove{"snd_dove", "dove", "emoji:1f54a", &white};
// The artwork's dove is light grey; this one is painted white.
inline constexpr Thing white_dove{"snd_dove", "dove", "emoji:1f54a:E0E0E0=FFFFFF:B0B0B0=CFD8DC", &white};
inline constexpr Thing eagle{"snd_eagle", "eagle", "emoji:1f985"};
// Has no sound, yet it is the example of pink in colour_examples, so a caller that takes a thing
// from example_of() can't count on having something to play.
inline constexpr Thing flamingo{nullptr, "flamingo", "emoji:1f9a9", &pink};
inline constexpr Thing ostrich{"snd_ostrich", "ostrich", "draw:ostrich:4E342E:D7A98C"};
inline constexpr Thing owl{"snd_owl", "owl", "emoji:1f989"};
inline constexpr Thing parrot{"snd_parrot", "parrot", "emoji:1f99c"};
inline constexpr Thing peacock{"snd_peacock", "peacock", "emoji:1f99a"};
inline constexpr Thing seagull{"snd_seagull", "seagull", "draw:seagull:FAFAFA:9EB1BB:FBC02D"};
inline constexpr Thing sparrow{"snd_sparrow", "sparrow", "draw:sparrow:A1887F:6D4C41"};
inline constexpr Thing woodpecker{"snd_woodpecker", "woodpecker", "draw:woodpecker:37474F:E53935"};

// Farm animals and pets.
inline constexpr Thing cat{"snd_cat", "cat", "emoji:1f408"};
// The art joins three code points with hyphens into one emoji, the first being that of the plain
// cat. The plain cat has no colour; this one is the example of black.
inline constexpr Thing black_cat{"snd_cat", "cat", "emoji:1f408-200d-2b1b", &black};
inline constexpr Thing cow{"snd_Cow", "cow", "emoji:1f404"};
inline constexpr Thing dog{"snd_Dog", "dog", "emoji:1f415"};
inline constexpr Thing duck{"snd_duck", "duck", "emoji:1f986"};
inline constexpr Thing fish{"snd_fish", "fish", "emoji:1f41f", &blue};
inline constexpr Thing frog{nullptr, "frog", "emoji:1f438", &green};
inline constexpr Thing goat{"snd_goat", "goat", "emoji:1f410"};
inline constexpr Thing hamster{"snd_hamster", "hamster", "emoji:1f439"};
inline constexpr Thing hen{"snd_hen", "hen", "draw:hen"};
inline constexpr Thing horse{"snd_Horse", "horse", "emoji:1f40e"};
inline constexpr Thing mouse{"snd_mouse", "mouse", "emoji:1f401", &grey};
inline constexpr Thing pig{"snd_pig", "pig", "emoji:1f416", &pink};
inline constexpr Thing rabbit{"snd_rabbit", "rabbit", "emoji:1f407"};
inline constexpr Thing rooster{"snd_cock", "rooster", "emoji:1f413"};
inline constexpr Thing sheep{nullptr, "sheep", "emoji:1f411", &white};
inline constexpr Thing shrimp{"snd_shrimp", "shrimp", "emoji:1f990"};
inline constexpr Thing turkey{"snd_turkey", "turkey", "emoji:1f983"};
inline constexpr Thing turtle{"snd_turtle", "turtle", "emoji:1f422"};

// Insects.
inline constexpr Thing ant{"snd_Ant", "ant", "emoji:1f41c", &black};
inline constexpr Thing bee{"snd_Bee", "bee", "emoji:1f41d"};
inline constexpr Thing butterfly{"snd_Butterfly", "butterfly", "emoji:1f98b"};
inline constexpr Thing dragonfly{"snd_Dragonfly", "dragonfly", "draw:dragonfly:1E88E5:B3E5FC"};
inline constexpr Thing fly{"snd_Fly", "fly", "emoji:1fab0"};
inline constexpr Thing grasshopper{"snd_Grasshopper", "grasshopper", "emoji:1f997"};
inline constexpr Thing ladybug{"snd_ladybug", "ladybug", "emoji:1f41e"};
inline constexpr Thing mosquito{"snd_Mosquito", "mosquito", "emoji:1f99f"};
inline constexpr Thing spider{"snd_Spider", "spider", "emoji:1f577"};

// Sea animals.
inline constexpr Thing crab{"snd_Crab", "crab", "emoji:1f980"};
inline constexpr Thing dolphin{"snd_Dolphin", "dolphin", "emoji:1f42c"};
inline constexpr Thing jellyfish{"snd_Jellyfish", "jellyfish", "draw:jellyfish:BA68C8:E1BEE7"};
inline constexpr Thing lobster{"snd_Lobster", "lobster", "emoji:1f99e"};
inline constexpr Thing octopus{"snd_Octopus", "octopus", "emoji:1f419"};
inline constexpr Thing penguin{"snd_Penguin", "penguin", "emoji:1f427"};
inline constexpr Thing seahorse{"snd_Seahorse", "seahorse", "draw:seahorse:FFA726:FFE0B2"};
inline constexpr Thing shark{"snd_Shark", "shark", "emoji:1f988", &grey};
// The artwork's spouting whale is grey-teal; this one is painted plainly blue, its belly pale
// blue.
inline constexpr Thing blue_whale{"snd_Whale", "whale", "emoji:1f433:6BA4AE=1E88E5:A4CED5=90CAF9:D9EBF3=E3F2FD", &blue};
inline constexpr Thing starfish{"snd_Starfish", "starfish", "draw:starfish:FF7043:FFCCBC"};
// Says "fish" with the same sound as the plain fish, but has other art and no colour, where the
// plain fish is blue.
inline constexpr Thing tropical_fish{"snd_fish", "fish", "emoji:1f420"};
// Shares its sound and words with blue_whale; only that one carries a colour.
inline constexpr Thing whale{"snd_Whale", "whale", "emoji:1f40b"};

// Wild animals.
inline constexpr Thing bear{"snd_bear", "bear", "draw:bear", &brown};
inline constexpr Thing elephant{"snd_elephant", "elephant", "emoji:1f418", &grey};
// Orange as well, but orange_fruit is the example of that colour, so example_of() does not return
// the fox.
inline constexpr Thing fox{"snd_fox", "fox", "draw:fox", &orange};
inline constexpr Thing giraffe{"snd_giraffee", "giraffe", "emoji:1f992"};
inline constexpr Thing hippopotamus{"snd_Hippopotamus", "hippopotamus", "emoji:1f99b"};
inline constexpr Thing kangaroo{"snd_kangaroo", "kangaroo", "emoji:1f998"};
inline constexpr Thing lion{"snd_lion", "lion", "draw:lion"};
inline constexpr Thing monkey{"snd_monkey", "monkey", "emoji:1f412", &brown};
inline constexpr Thing tiger{"snd_tiger", "tiger", "emoji:1f405"};
inline constexpr Thing zebra{"snd_zebra", "zebra", "draw:zebra"};

// Vehicles.
inline constexpr Thing aeroplane{"snd_aeroplane", "aeroplane", "emoji:2708"};
inline constexpr Thing ambulance{"snd_ambulance", "ambulance", "emoji:1f691"};
inline constexpr Thing boat{"snd_boat", "boat", "emoji:26f5"};
inline constexpr Thing bus{"snd_bus", "bus", "emoji:1f68c"};
inline constexpr Thing car{"snd_car", "car", "emoji:1f697"};
inline constexpr Thing helicopter{"snd_helicopter", "helicopter", "emoji:1f681"};
inline constexpr Thing motor_bike{"snd_motor_bike", "motor bike", "emoji:1f3cd", nullptr, "motorbike"};
inline constexpr Thing parachute{"snd_parachute", "parachute", "emoji:1fa82"};
inline constexpr Thing school_bus{"snd_school_bus", "school bus", "draw:school_bus:FBC02D:37474F"};
inline constexpr Thing ship{"snd_ship", "ship", "emoji:1f6a2"};
inline constexpr Thing train{"snd_train", "train", "emoji:1f686"};
inline constexpr Thing truck{"snd_truck", "truck", "emoji:1f69a"};
inline constexpr Thing van{"snd_van", "van", "emoji:1f690"};
// Has the same picture as boat with another sound and other words, so the two can't be told apart
// by sight when shown together.
inline constexpr Thing yacht{"snd_yacht", "yacht", "emoji:26f5"};

// Body parts.
inline constexpr Thing head{"snd_head", "head", "emoji:1f466"};
inline constexpr Thing eye{"snd_eye", "eye", "emoji:1f441"};
inline constexpr Thing ear{"snd_ear", "ear", "emoji:1f442"};
inline constexpr Thing nose{"snd_nose", "nose", "emoji:1f443"};
inline constexpr Thing mouth{"snd_mouth", "mouth", "emoji:1f444"};
inline constexpr Thing hand{"snd_hand", "hand", "emoji:270b"};
inline constexpr Thing leg{"snd_leg", "leg", "emoji:1f9b5"};
// Two layers joined by '&': the emoji used for leg, then a ring drawn in FF5722 that sets this
// picture apart from the leg's.
inline constexpr Thing knee{"snd_knee", "knee", "emoji:1f9b5&draw:knee_ring:FF5722"};
inline constexpr Thing foot{"snd_foot", "foot", "emoji:1f9b6"};

// Seasons.
inline constexpr Thing spring{"snd_spring_season", "spring season", "emoji:1f337", nullptr, "spring"};
inline constexpr Thing summer{"snd_summer_season", "summer season", "emoji:2600", nullptr, "summer"};
// Unlike the other three seasons it has no written form, so its name is shown in full as "rainy
// season", where spring is shown without the word "season".
inline constexpr Thing rainy_season{"snd_rainy_season", "rainy season", "emoji:2614"};
inline constexpr Thing winter{"snd_winter_season", "winter season", "emoji:26c4", nullptr, "winter"};

// Things around the house and out of doors.
inline constexpr Thing alarm_clock{"snd_alarm", "alarm clock", "emoji:23f0"};
inline constexpr Thing ball{"snd_ball", "ball", "emoji:26bd"};
inline constexpr Thing balloon{"snd_balloon", "balloon", "emoji:1f388"};
inline constexpr Thing christmas_star{"snd_christmas_star", "christmas star", "emoji:1f31f"};
inline constexpr Thing square_clock{"snd_clock", "clock", "draw:thing_square_clock"};
inline constexpr Thing diamond_sign{"snd_signboard", "sign board", "draw:thing_diamond_sign"};
inline constexpr Thing dice{"snd_dice", "dice", "emoji:1f3b2"};
inline constexpr Thing egg{"snd_egg", "egg", "emoji:1f95a"};
inline constexpr Thing fan{"snd_fan", "fan", "draw:thing_fan"};
inline constexpr Thing hanger{"snd_hanger", "hanger", "draw:thing_hanger"};
inline constexpr Thing ice_cream{"snd_ice_cream", "ice cream", "emoji:1f368"};
inline constexpr Thing jug{"snd_jug", "jug", "emoji:1f3fa"};
inline constexpr Thing kite{"snd_kite", "kite", "emoji:1fa81"};
inline constexpr Thing lollipop{"snd_lollipop", "lollipop", "emoji:1f36d"};
inline constexpr Thing magic_wand{"snd_magic_wand", "magic wand", "emoji:1fa84"};
inline constexpr Thing mobile_phone{"snd_mobile", "mobile phone", "emoji:1f4f1"};
inline constexpr Thing nest{"snd_nest", "nest", "draw:thing_nest"};
inline constexpr Thing quill{"snd_quill", "quill", "emoji:1fab6"};
inline constexpr Thing race_track{"snd_racetrack", "race track", "draw:thing_race_track"};
inline constexpr Thing rugby_ball{"snd_rugby_ball", "rugby ball", "emoji:1f3c9"};
inline constexpr Thing sandwich{"snd_sandwitch", "sandwich", "draw:thing_sandwich"};
inline constexpr Thing sun{"snd_sun", "sun", "emoji:1f31e"};
inline constexpr Thing tv{"snd_tv", "tee vee", "emoji:1f4fa", nullptr, "TV"};
inline constexpr Thing umbrella{"snd_umbrella", "umbrella", "emoji:2602"};
// Shares the sound and the words "sign board" with diamond_sign; only the drawings differ.
inline constexpr Thing warning_sign{"snd_signboard", "sign board", "draw:thing_warning_sign"};
inline constexpr Thing watch{"snd_watch", "watch", "emoji:231a"};
inline constexpr Thing wheel{"snd_wheel", "wheel", "draw:thing_wheel"};
inline constexpr Thing window{"snd_window", "window", "emoji:1fa9f"};
inline constexpr Thing xylophone{"snd_xylophone", "xylophone", "draw:thing_xylophone"};
// clang-format on

// The thing that shows each colour, one of each.
inline constexpr std::array<const Thing*, 11> colour_examples{
    &apple,  &blue_whale, &banana,    &frog,  &orange_fruit, &flamingo,
    &grapes, &bear,       &black_cat, &sheep, &elephant};

// The thing that shows the colour; nullptr for none.
inline const Thing* example_of(const Colour& colour) {
    // The examples stand in the same order as `colours`, but the search doesn't rely on it. It
    // does rely on each entry having its colour set: an entry without one would match nothing and
    // its colour would have no example.
    for (const Thing* t : colour_examples) {
        // Compares addresses, so the argument has to be one of the constants of colours.h or what
        // colour_named() points to; a copy with equal fields finds nothing. For blue, apple is
        // passed over because it points at red, and blue_whale is returned.
        if (t->colour == &colour) return t;
    }
    // Reached for a copied colour, or for a new one that has no entry in colour_examples yet, so
    // callers have to test the result.
    return nullptr;
}

}  // namespace kit::things
