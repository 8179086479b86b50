// Every card type of every set: its sound and its preset, and what the sets' own cases
// need beyond the preset.
#include "kit/cards/card_sets.h"

#include <algorithm>

#include "cards/card_types.h"
#include "kit/things.h"
#include "tests/harness/room_test.h"

namespace {

using kit::cards::CardMember;
using kit::cards::Preset;
using CardBench = harness::RoomTest;
using harness::Voice;
using V = std::vector<Voice>;
namespace presets = kit::cards::presets;

// Checks a hand-written table of card types against the kit: set_cases() lists each set with its
// preset and rows, one parameterised case runs for each set, and a count test compares the table's
// size with the kit's own tables. The tests after that place a few cards in one room and follow
// how cards that share a sound affect each other. Simulated time is counted in frames, and a voice
// is logged as sound, priority and starting frame, so an expected frame is a delay added to the
// frame of creation or release.
struct Row {
    std::string type;
    std::string sound;
};

// The preset is held by address and compared by address, so a card passes only if it points at the
// very object in kit::cards::presets, not at an equal copy. The set's text becomes part of a test
// name, so it must be unique and hold just letters, digits and spaces.
struct SetCase {
    const char* set;
    const Preset* preset;
    std::vector<Row> rows;
};

// The rows of a set whose names follow one rule: prefix + item + suffix says "snd_" + item.
std::vector<Row> by_rule(const std::string& prefix, const std::vector<std::string>& items,
                         const std::string& suffix) {
    // With prefix "obj_learn_", item "red" and suffix "_name" the row is obj_learn_red_name, which
    // says snd_red. The item enters both strings unchanged, so a set where type and sound differ
    // in spelling or capitals has to be written out row by row.
    std::vector<Row> rows;
    for (const std::string& item : items) rows.push_back({prefix + item + suffix, "snd_" + item});
    return rows;
}

// emplace_back(1, c) builds a string of one character, so the result is "a" to "z" as strings that
// can be joined to a prefix.
std::vector<std::string> letters() {
    std::vector<std::string> out;
    for (char c = 'a'; c <= 'z'; ++c) out.emplace_back(1, c);
    return out;
}

// Letters need their own builder because the sound has "alpha_" before the letter: obj_phonics_m
// says snd_alpha_m. The three letter sets therefore share their sounds, which the phonics release
// test below depends on.
std::vector<Row> letter_rows(const std::string& prefix) {
    std::vector<Row> rows;
    for (const std::string& l : letters()) rows.push_back({prefix + l, "snd_alpha_" + l});
    return rows;
}

// Used for the names and the examples. Like the other lists here it is built at program start, in
// the order of this file, so it has to stand above anything that calls set_cases() while the
// program is starting.
const std::vector<std::string> colours{"black", "blue",   "brown", "green", "grey",  "orange",
                                       "pink",  "purple", "red",   "white", "yellow"};
// The colour pictures have no purple member, so they need a list of their own; the lookup after
// the loop in the set test holds the kit to that. A new colour that has a picture as well belongs
// in both lists.
const std::vector<std::string> colours_but_purple{"black",  "blue", "brown", "green", "grey",
                                                  "orange", "pink", "red",   "white", "yellow"};
// Each word ends up in a type name and in a sound name, as in obj_shapes_learn_star and snd_star,
// so its spelling must fit both.
const std::vector<std::string> shapes{"circle",  "oval",     "triangle", "square",   "rectangle",
                                      "heart",   "star",     "arrow",    "crescent", "cross",
                                      "rhombus", "pentagon", "hexagon",  "heptagon", "octagon"};

// Rows are written out where no rule joins type and sound: obj_keera says snd_Cucumber and
// obj_brinjal says snd_egg_plant. The strings are matched exactly, capitals included, so snd_Cow
// and snd_cow are different sounds. A type may also start with "snd_", as snd_birds_sparrow does.
// Each call builds a fresh table, but the preset pointers in it refer to the same objects every
// time.
std::vector<SetCase> set_cases() {
    return {
        {"capital letter cards", &presets::growing_card, letter_rows("obj_alph_")},
        {"small letter cards", &presets::growing_card, letter_rows("obj_abc_small_")},
        {"phonics letter cards", &presets::tap_only_card, letter_rows("obj_phonics_")},
        {"colour names", &presets::tap_only_card, by_rule("obj_learn_", colours, "_name")},
        {"colour pictures", &presets::growing_card, by_rule("obj_learn_", colours_but_purple, "")},
        {"colour examples", &presets::still_card, by_rule("obj_color_exm_", colours, "")},
        {"shape learning cards", &presets::still_card, by_rule("obj_shapes_learn_", shapes, "")},
        {"vegetable cards",
         &presets::growing_card,
         {{"obj_beetroot", "snd_Beetroot"},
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
          {"obj_ler_celery", "snd_Celery"}}},
        {"fruit cards",
         &presets::growing_card,
         {{"obj_apple", "snd_apple"},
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
          {"obj_Watermelon", "snd_watermelon"}}},
        {"birds",
         &presets::still_card,
         {{"obj_birds_Crow", "snd_crow"},
          {"obj_birds_dove", "snd_dove"},
          {"obj_birds_eagle", "snd_eagle"},
          {"obj_birds_ostrich", "snd_ostrich"},
          {"obj_birds_Owl", "snd_owl"},
          {"obj_birds_parrot", "snd_parrot"},
          {"obj_birds_peacock", "snd_peacock"},
          {"obj_birds_seagull", "snd_seagull"},
          {"snd_birds_sparrow", "snd_sparrow"},
          {"snd_birds_Woodpecker", "snd_woodpecker"}}},
        {"farm animals",
         &presets::still_card,
         {{"obj_farm_cock", "snd_cock"},
          {"obj_farm_cow", "snd_Cow"},
          {"obj_farm_duck", "snd_duck"},
          {"obj_farm_goat", "snd_goat"},
          {"obj_farm_hen", "snd_hen"},
          {"obj_farm_horse", "snd_Horse"},
          {"obj_farm_pig", "snd_pig"},
          {"obj_farm_rabbit", "snd_rabbit"},
          {"obj_farm_shrimp", "snd_shrimp"},
          {"obj_farm_turkey", "snd_turkey"}}},
        {"insects",
         &presets::still_card,
         {{"obj_insects_ant", "snd_Ant"},
          {"obj_insects_bee", "snd_Bee"},
          {"obj_insects_butterfly", "snd_Butterfly"},
          {"obj_insects_dragonfly", "snd_Dragonfly"},
          {"obj_insects_fly", "snd_Fly"},
          {"obj_insects_grasshopper", "snd_Grasshopper"},
          {"obj_insects_lady_bug", "snd_ladybug"},
          {"obj_insects_mosquito", "snd_Mosquito"},
          {"obj_insects_spider", "snd_Spider"}}},
        {"pets",
         &presets::still_card,
         {{"obj_pets_cat", "snd_cat"},
          {"obj_pets_dog", "snd_Dog"},
          {"obj_pets_fish", "snd_fish"},
          {"obj_pets_hamster", "snd_hamster"},
          {"obj_pets_mouse", "snd_mouse"},
          {"obj_pets_turtle", "snd_turtle"}}},
        {"sea animals",
         &presets::bobbing_card,
         {{"obj_seq_crab", "snd_Crab"},
          {"obj_seq_fish", "snd_fish"},
          {"obj_seq_jelly_fish", "snd_Jellyfish"},
          {"obj_seq_lobster", "snd_Lobster"},
          {"obj_seq_octopus", "snd_Octopus"},
          {"obj_seq_penguin", "snd_Penguin"},
          {"obj_seq_sea_horse", "snd_Seahorse"},
          {"obj_seq_shark", "snd_Shark"},
          {"obj_seq_star_fish", "snd_Starfish"},
          {"obj_seq_whale", "snd_Whale"},
          {"obj_insects_dolphin", "snd_Dolphin"}}},
        {"wild animals",
         &presets::still_card,
         {{"obj_wild_monkey", "snd_monkey"},
          {"obj_wild_bear", "snd_bear"},
          {"obj_wild_elephant", "snd_elephant"},
          {"obj_wild_fox", "snd_fox"},
          {"obj_wild_giraffe", "snd_giraffee"},
          {"obj_wild_hippopotamus", "snd_Hippopotamus"},
          {"obj_wild_kangaroo", "snd_kangaroo"},
          {"obj_wild_lion", "snd_lion"},
          {"obj_wild_tiger", "snd_tiger"},
          {"obj_wild_zebra", "snd_zebra"}}},
        {"vehicle pictures",
         &presets::vehicle_picture,
         {{"obj_trans_aeropalne", "snd_aeroplane"},
          {"obj_trans_ambulance", "snd_ambulance"},
          {"obj_trans_bike", "snd_motor_bike"},
          {"obj_trans_boat", "snd_boat"},
          {"obj_trans_bus", "snd_bus"},
          {"obj_trans_car", "snd_car"},
          {"obj_trans_helicopter", "snd_helicopter"},
          {"obj_trans_parashoot", "snd_parachute"},
          {"obj_trans_school_bus", "snd_school_bus"},
          {"obj_trans_ship", "snd_ship"},
          {"obj_trans_train", "snd_train"},
          {"obj_trans_truck", "snd_truck"}}},
        {"vehicle names",
         &presets::name_label,
         {{"obj_trans_aeroplane_name", "snd_aeroplane"},
          {"obj_trans_ambulance_name", "snd_ambulance"},
          {"obj_trans_bike_name", "snd_motor_bike"},
          {"obj_trans_boat_name", "snd_boat"},
          {"obj_trans_bus_name", "snd_bus"},
          {"obj_trans_car_name", "snd_car"},
          {"obj_trans_helicopter_name", "snd_helicopter"},
          {"obj_trans_parachute_name", "snd_parachute"},
          {"obj_trans_school_bus_name", "snd_school_bus"},
          {"obj_trans_ship_name", "snd_ship"},
          {"obj_trans_train_name", "snd_train"},
          {"obj_trans_truck_name", "snd_truck"}}},
        {"body part labels", &presets::name_label,
         by_rule("obj_bp_saperate_",
                 {"ear", "eye", "foot", "hand", "head", "knee", "leg", "mouth", "nose"}, "")},
        {"body part cards", &presets::body_part_card,
         by_rule("obj_body_parts_",
                 {"ear", "eye", "foot", "hand", "head", "knee", "leg", "mouth", "nose"}, "")},
        {"season pictures",
         &presets::season_picture,
         {{"obj_rainy", "snd_rainy_season"},
          {"obj_spring", "snd_spring_season"},
          {"obj_summer", "snd_summer_season"},
          {"obj_winter", "snd_winter_season"}}},
        {"season names",
         &presets::name_label,
         {{"obj_rainy_season_name", "snd_rainy_season"},
          {"obj_spring_season_name", "snd_spring_season"},
          {"obj_summer_season_name", "snd_summer_season"},
          {"obj_winter_season_name", "snd_winter_season"}}},
    };
}

// Joins the room fixture with a set as parameter. googletest makes a new fixture object for each
// case, so one set's voices and frames don't run on into the next set's.
class CardSets : public CardBench, public testing::WithParamInterface<SetCase> {};

// Each member, created alone, says its own sound at its preset's priority and delay (a card
// that waits for a tap, after one), and is a talking card of the set's preset.
TEST_P(CardSets, EveryMemberSaysItsOwnSoundAndHasItsPreset) {
    const SetCase& c = GetParam();
    // The room starts empty, so the voices come from the cards that the loop makes one after
    // another. All rows of a set share this room and its running frame count, which is why the due
    // frame is worked out from now() and not from zero.
    open({});
    for (const Row& row : c.rows) {
        // Adds the row's type to a failure message, which otherwise wouldn't tell which turn of
        // the loop failed. A failed ASSERT leaves the whole test, so the rows after it go
        // unchecked in that run.
        SCOPED_TRACE(row.type);
        rt::Instance* made = sim->game().create(row.type, 960, 540, 0);
        ASSERT_NE(made, nullptr);
        // The cast gives null for an instance of another class, and the ASSERT after it keeps the
        // next lines from following that null pointer.
        const auto* card = dynamic_cast<const kit::cards::TalkingCard*>(made);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->member().preset, c.preset);
        const std::int64_t created = now();
        // For a card made at frame 100 with a first delay of 8, the voice is due at 108. The 0
        // merely fills in for a card without a first voice, whose due frame is replaced in the
        // branch below.
        std::int64_t due = created + c.preset->first_voice.value_or(0);
        // A card with no first voice has to be tapped. Made at frame 100, it is pressed at 101 and
        // released at 102, and the delay counts from the release: a replay of 4 gives 106, one of
        // 10 gives 112.
        if (!c.preset->first_voice) {
            tap_at(created + 1, created + 2, 960, 540);
            due = created + 2 + c.preset->replay;
        }
        step_to(due);
        // back() on an empty vector is undefined, so a silent card has to end the test here.
        ASSERT_FALSE(voices().empty());
        // The log keeps the voices of earlier rows, so just the last entry is compared. Its frame
        // shows that it is new: if this card had stayed silent, the last entry would carry an
        // earlier row's frame.
        EXPECT_EQ(voices().back(), (Voice{row.sound, c.preset->priority, due}));
        // The next card is made on the same spot, so this one and its sound are cleared away
        // first. Neither made nor card may be used after this.
        made->destroy();
        sim->game().stop_all();
        sim->step(20);
    }
    // The lookup gives -1 for a name that has no type. The check doesn't depend on the set, so it
    // repeats in each case.
    EXPECT_EQ(rt::GameProbe::type_id(sim->game(), "obj_learn_purple"),
              -1);  // no purple colour picture
}

// googletest allows only letters, digits and underscores in these names, so "sea animals" becomes
// "sea_animals".
INSTANTIATE_TEST_SUITE_P(EachSet, CardSets, testing::ValuesIn(set_cases()), [](const auto& info) {
    std::string name = info.param.set;
    for (char& ch : name) ch = ch == ' ' ? '_' : ch;
    return name;
});

// Compares totals only; the names are checked by the set test above. The two work together: a card
// added to the kit without a row here breaks the total, and a row whose type doesn't exist fails
// when the card is made.
TEST(CardSetTypes, TheTablesHoldEveryCardOnce) {
    std::size_t expected = 0;
    for (const SetCase& c : set_cases()) expected += c.rows.size();
    std::size_t members = 0;
    // The sets are reached through pointers, so their sizes are added up one by one.
    for (const auto* set : kit::cards::all_card_sets()) members += set->size();
    EXPECT_EQ(members, expected);
    // The list of registered types is a second count, so a card that stands in a table but has no
    // type, or the reverse, shows up as a difference.
    EXPECT_EQ(cards::card_set_types().size(), expected);
}

// The colour cards, the colour quiz and find the colour show each colour by one thing of it.
TEST(Things, EveryColourHasOneExampleThingOfThatColour) {
    for (const kit::things::Colour* colour : kit::things::colours) {
        // Colours are compared by address: a thing matches when it points at this very Colour
        // object, not at another one with the same name.
        const auto of_colour = [colour](const kit::things::Thing* t) {
            return t->colour == colour;
        };
        // Exactly one is needed: with none the colour would have nothing to show, and with two its
        // example would not be settled.
        EXPECT_EQ(std::ranges::count_if(kit::things::colour_examples, of_colour), 1)
            << colour->name;
    }
}

// A fixture without a parameter, for single cases. CardSets can't serve here, because its tests
// take a set from GetParam().
class SetCases : public CardBench {};

// The letter card speaks at 8. The phonics card, released at 11, stops snd_alpha_m although it
// didn't start it, then says the same sound itself at 11 + 4 = 15. A stop goes by sound, not by
// the card that started it.
TEST_F(SetCases, APhonicsLetterReleaseStopsItsLetterVoiceThatAnotherItemStarted) {
    open({{.type = "obj_alph_m", .x = 500, .y = 540},
          {.type = "obj_phonics_m", .x = 1420, .y = 540}});
    // One frame past the voice at 8, so that there is a playing sound for the release to cut.
    step_to(9);
    ASSERT_TRUE(sounding("snd_alpha_m"));
    tap_at(10, 11, 1420, 540);
    EXPECT_FALSE(sounding("snd_alpha_m"));
    step_to(30);
    EXPECT_EQ(voices(), (V{{"snd_alpha_m", 1, 8}, {"snd_alpha_m", 1, 15}}));
}

// The colour example and the fruit share snd_orange, and both copies start at 8, which gives two
// equal entries in the log. The release on the fruit at 11 ends both copies, and only the fruit
// speaks again, at 15.
TEST_F(SetCases, TheOrangeFruitStopsTheOrangeColourToo) {
    open({{.type = "obj_color_exm_orange", .x = 500, .y = 540},
          {.type = "obj_orange", .x = 1420, .y = 540}});
    step_to(9);
    EXPECT_EQ(voices(), (V{{"snd_orange", 1, 8}, {"snd_orange", 1, 8}}));
    tap_at(10, 11, 1420, 540);
    EXPECT_FALSE(sounding("snd_orange"));
    step_to(30);
    EXPECT_EQ(voices().back(), (Voice{"snd_orange", 1, 15}));
}

// The two fish belong to different sets and presets but say one sound. Both speak at 8; the
// release on the pet at 11 leaves no copy playing, and the log shows a single stop for the two
// copies.
TEST_F(SetCases, APetFishAndASeaFishCutEachOthersWord) {
    open({{.type = "obj_pets_fish", .x = 500, .y = 540},
          {.type = "obj_seq_fish", .x = 1420, .y = 540}});
    step_to(9);
    tap_at(10, 11, 500, 540);
    EXPECT_FALSE(sounding("snd_fish"));
    EXPECT_EQ(stops("snd_fish"), std::vector<std::int64_t>{11});
}

TEST_F(SetCases, AFruitPlacedAtUnequalScalesGrowsAndShrinksBackToThem) {
    open({{.type = "obj_kiwi", .x = 960, .y = 540, .xscale = 0.8, .yscale = 0.6}});
    rt::Instance& kiwi = sim->only("obj_kiwi");
    press_at(20, 960, 540);
    EXPECT_DOUBLE_EQ(kiwi.xscale, 1.1);
    EXPECT_DOUBLE_EQ(kiwi.yscale, 0.9);
    release_at(21);
    EXPECT_DOUBLE_EQ(kiwi.xscale, 0.8);
    EXPECT_DOUBLE_EQ(kiwi.yscale, 0.6);
}

// The press comes at 12, while the word that began at 8 still plays. The finger is not lifted,
// because a release on a still card would stop the word and start a new countdown.
TEST_F(SetCases, APressOnAnAnimalChangesNothing) {
    open({{.type = "snd_birds_Woodpecker", .x = 960, .y = 540}});
    rt::Instance& bird = sim->only("snd_birds_Woodpecker");
    press_at(12, 960, 540);
    EXPECT_DOUBLE_EQ(bird.xscale, 1.0);
    EXPECT_TRUE(sounding("snd_woodpecker"));
    EXPECT_TRUE(stops("snd_woodpecker").empty());
    EXPECT_TRUE(stop_alls().empty());
}

// Three cards of equal delay start in the same frame and none cuts another. The log lists voices
// of one frame in the order in which the cards were placed, so reordering the placements changes
// the expected list.
TEST_F(SetCases, CardsStandingTogetherSpeakTogether) {
    open({{.type = "obj_wild_lion", .x = 400, .y = 540},
          {.type = "obj_wild_tiger", .x = 960, .y = 540},
          {.type = "obj_Cherry", .x = 1500, .y = 540}});
    step_to(20);
    EXPECT_EQ(voices(), (V{{"snd_lion", 1, 8}, {"snd_tiger", 1, 8}, {"snd_cherry", 1, 8}}));
}

}  // namespace
