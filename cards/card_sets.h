#pragma once

#include <string>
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

// One member per row of (type, sound), all of one preset, each with its own picture.
struct NameAndSound {
    const char* type;
    const char* sound;
};
std::vector<CardMember> members(std::initializer_list<NameAndSound> rows, const Preset& preset);

}  // namespace cards
