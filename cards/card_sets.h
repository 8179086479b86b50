#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cards/talking_card.h"

namespace cards {

// The member tables of the card sets, each in its own file, members in the order in which
// their activity shows them.
const std::vector<CardMember>& capital_letter_cards();
const std::vector<CardMember>& small_letter_cards();
const std::vector<CardMember>& phonics_letter_cards();
const std::vector<CardMember>& colour_names();
const std::vector<CardMember>& colour_pictures();
const std::vector<CardMember>& colour_examples();
const std::vector<CardMember>& shape_learning_cards();
const std::vector<CardMember>& fruit_cards();
const std::vector<CardMember>& vegetable_cards();
const std::vector<CardMember>& bird_cards();
const std::vector<CardMember>& farm_animal_cards();
const std::vector<CardMember>& insect_cards();
const std::vector<CardMember>& pet_cards();
const std::vector<CardMember>& sea_animal_cards();
const std::vector<CardMember>& wild_animal_cards();
const std::vector<CardMember>& vehicle_pictures();
const std::vector<CardMember>& vehicle_names();
const std::vector<CardMember>& body_part_cards();
const std::vector<CardMember>& body_part_labels();
const std::vector<CardMember>& season_pictures();
const std::vector<CardMember>& season_names();

// Every set above, in that order.
std::vector<const std::vector<CardMember>*> all_card_sets();

// The picture of a card type: its name with "spr_" in place of its prefix ("obj_apple"
// shows "spr_apple", "snd_birds_sparrow" shows "spr_birds_sparrow").
std::string card_picture(const std::string& type);

// How the cards of a set look: the size of their pictures and the card that each member's
// art stands on, in its middle and clear of its rounded edge; with no card, a member's art
// is its whole picture.
struct CardLook {
    int width;
    int height;
    std::string card = "draw:card:FFFFFF";
};

// The looks the card sets share: one card alone in its room, a picture above its name
// label, the label.
inline const CardLook card_alone{720, 720};
inline const CardLook card_over_label{760, 560};
inline const CardLook card_label{680, 190};

// A picture recipe of `art` laid out in the middle of a card of width × height.
std::string on_card(const std::string& card, const std::string& art, int width, int height);

// How long a voice may last: a word has until the next card of its room speaks; a letter is
// followed by the next word of a letter-for-word card 40 frames later.
inline constexpr int word_frames = 90;
inline constexpr int letter_frames = 40;

// One row of a card set: the type, its sound, the words the voice says for it, and its art
// (an emoji "emoji:CODEPOINTS", a drawing "draw:NAME:COLOURS", a text "text:WORD:RRGGBB").
struct CardRow {
    const char* type;
    const char* sound;
    const char* words;
    std::string art;
};
std::vector<CardMember> members(std::initializer_list<CardRow> rows, const Preset& preset,
                                const CardLook& look, int voice_frames = word_frames);

// How the colour cards show a colour ("red"): its paint ("E53935") and a thing of that
// colour ("emoji:1f34e"); nullptr for both when the colour is not one of theirs.
struct ColourArt {
    const char* paint;
    const char* thing;
};
ColourArt colour_art(std::string_view colour);

// The letter cards: the letter's name as the voice should say it ("ay" for a, not the
// article) and its colour.
const char* letter_name(char letter);

}  // namespace cards
