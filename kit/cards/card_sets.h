#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cards/talking_card.h"
#include "kit/things.h"

namespace kit::cards {

// The member tables of the card sets, each in its own file, members in the order in which
// their activity shows them.
const std::vector<CardMember>& capital_letter_cards();
const std::vector<CardMember>& small_letter_cards();
const std::vector<CardMember>& phonics_letter_cards();
const std::vector<CardMember>& colour_names();
const std::vector<CardMember>& colour_pictures();
const std::vector<CardMember>& colour_examples();
// The paint of purple, which has no colour picture, as its colour learning room shows it on
// the purple colour example: in the example's size, the blob where and as large as the
// other colours' pictures show theirs.
const rt::Picture& purple_paint();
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

// The member of `set` that shows `thing`; a logic error where the set has none.
const CardMember& card_of(const std::vector<CardMember>& set, const things::Thing& thing);

// The picture of a card type: its name with "spr_" in place of its prefix, the part up to
// its first underscore ("obj_alph_a" shows "spr_alph_a"; a bird card, named as its sound,
// "snd_birds_" and the bird shows "spr_birds_" and the bird).
std::string card_picture(const std::string& type);

// How the cards of a set look: the size of their pictures and the card that each member's
// art stands on, in its middle and clear of its rounded edge; with no card, a member's art
// is its whole picture. With a name band, the art stands in the card's upper part and the
// member's name under it, for a parent to read out: one size for every name of the set
// (the band of its lines, in the picture's units), never smaller (text.h).
struct CardLook {
    int width;
    int height;
    std::string card = "draw:card:FFFFFF";
    int name_band = 0;
};

// The card a white thing stands on, since it would vanish on a white one.
inline constexpr const char* pale_card = "draw:card:DCEBFA";

// The looks the card sets share: one card alone in its room (a letter), one thing alone
// above its name, a picture above its name label, the label; a thing of the shape examples.
inline const CardLook card_alone{720, 720};
inline const CardLook named_card{720, 720, "draw:card:FFFFFF", 64};
inline const CardLook card_over_label{760, 560};
inline const CardLook card_label{680, 190, ""};
// A label's word as the whole of its picture: on a card, the band of its lines as given.
std::string label_card(const std::string& card, int band, const std::string& word, const char* ink);
inline const CardLook named_thing{400, 400, "draw:card:FFFFFF", 36};

// A part of a picture, in its units from its top left corner.
struct Area {
    int x;
    int y;
    int width;
    int height;
};
// Each layer of `layers` drawn into the area.
std::string in_area(const Area& area, const std::string& layers);

// A picture recipe of `art` laid out in the middle of a card of width × height.
std::string on_card(const std::string& card, const std::string& art, int width, int height);
// A picture recipe of `art` in the upper part of the look's card, and `name` (layers, such
// as name_label's) in the band under it.
std::string named_on_card(const CardLook& look, const std::string& art, const std::string& name);
// A name in dark ink, set as a label of the band.
std::string name_label(int band, const std::string& name);
// The name of a word as a card shows it: its first letter a capital ("green chilli" shows
// "Green chilli").
std::string shown_name(const std::string& words);

// How long a voice may last: a word has until the next card of its room speaks; a letter is
// followed by the next word of a letter-for-word card 40 frames later.
inline constexpr int word_frames = 90;
inline constexpr int letter_frames = 40;

// One row of a card set: the type, its sound, the words the voice says for it, and its art
// (an emoji "emoji:CODEPOINTS", a drawing "draw:NAME:COLOURS", a text "bold:WORD:RRGGBB");
// on a named card, its name: the words as a card shows them, unless the voice's spelling of
// them is not how they are written; the thing it shows, where it shows one.
struct CardRow {
    const char* type;
    const char* sound;
    const char* words;
    std::string art;
    const char* name = nullptr;
    const things::Thing* thing = nullptr;
};
std::vector<CardMember> members(std::initializer_list<CardRow> rows, const Preset& preset,
                                const CardLook& look, int voice_frames = word_frames);

// A card of a thing: its type and the thing, whose sound, words, art and name it takes.
struct ThingCard {
    const char* type;
    const things::Thing& thing;
};
CardRow thing_row(const ThingCard& card);
std::vector<CardMember> thing_members(std::initializer_list<ThingCard> cards, const Preset& preset,
                                      const CardLook& look);

// A thing's picture and its name label, a pair of card types saying the same word; the
// picture on a card of `card` where it has one.
struct PictureAndLabel {
    const char* picture;
    const char* label;
    const things::Thing& thing;
    const char* card = nullptr;
};

// The letter cards: the letter's name as the voice should say it ("ay" for a, not the
// article) and its colour.
const char* letter_name(char letter);

// The letter voices, the stem followed by the small letter ("snd_alpha_a"), and the phonics
// letter cards, named in the same way ("obj_phonics_a").
inline constexpr const char* letter_sound_stem = "snd_alpha_";
inline constexpr const char* phonics_card_stem = "obj_phonics_";
inline std::string letter_sound(char letter) {
    return letter_sound_stem + std::string(1, letter);
}

}  // namespace kit::cards
