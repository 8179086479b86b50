/*
 * Lists the talking cards for vehicles, body parts and seasons as pairs of tables, one pair per
 * kind. Each row joins a type name to the sound it says, and one preset per table gives all its
 * rows their common behaviour. The two rows of a word name the same sound, so both cards say the
 * same thing. Each table is built on the first call and returned by reference, so later calls give
 * the same cards.
 */
#include "cards/card_sets.h"

namespace cards {

// Each word has a picture that speaks by itself and a name label that speaks when tapped;
// the two tables of a kind stand in the same order, one pair per word.
const std::vector<CardMember>& vehicle_pictures() {
    // A new vehicle needs a row here and one at the same place in vehicle_names().
    static const std::vector<CardMember> set = members(
        {
            {"obj_trans_aeropalne", "snd_aeroplane"},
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
            {"obj_trans_truck", "snd_truck"},
        },
        presets::vehicle_picture);
    return set;
}

// Pair these with the pictures by row and not by name, because the names do not always match: row
// 1 is obj_trans_aeropalne there and obj_trans_aeroplane_name here, row 8 obj_trans_parashoot and
// obj_trans_parachute_name. The sound is the same in both.
const std::vector<CardMember>& vehicle_names() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_trans_aeroplane_name", "snd_aeroplane"},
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
            {"obj_trans_truck_name", "snd_truck"},
        },
        presets::name_label);
    return set;
}

// Nine parts, from head to foot, in the order that body_part_labels() repeats.
const std::vector<CardMember>& body_part_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_body_parts_head", "snd_head"},
            {"obj_body_parts_eye", "snd_eye"},
            {"obj_body_parts_ear", "snd_ear"},
            {"obj_body_parts_nose", "snd_nose"},
            {"obj_body_parts_mouth", "snd_mouth"},
            {"obj_body_parts_hand", "snd_hand"},
            {"obj_body_parts_leg", "snd_leg"},
            {"obj_body_parts_knee", "snd_knee"},
            {"obj_body_parts_foot", "snd_foot"},
        },
        presets::body_part_card);
    return set;
}

// The labels use a prefix of their own, obj_bp_saperate_, so a label's type is not its card's name
// with an ending added; eye is obj_body_parts_eye and obj_bp_saperate_eye, both with snd_eye.
const std::vector<CardMember>& body_part_labels() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_bp_saperate_head", "snd_head"},
            {"obj_bp_saperate_eye", "snd_eye"},
            {"obj_bp_saperate_ear", "snd_ear"},
            {"obj_bp_saperate_nose", "snd_nose"},
            {"obj_bp_saperate_mouth", "snd_mouth"},
            {"obj_bp_saperate_hand", "snd_hand"},
            {"obj_bp_saperate_leg", "snd_leg"},
            {"obj_bp_saperate_knee", "snd_knee"},
            {"obj_bp_saperate_foot", "snd_foot"},
        },
        presets::name_label);
    return set;
}

const std::vector<CardMember>& season_pictures() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_spring", "snd_spring_season"},
            {"obj_summer", "snd_summer_season"},
            {"obj_rainy", "snd_rainy_season"},
            {"obj_winter", "snd_winter_season"},
        },
        presets::season_picture);
    return set;
}

// Here the label does extend the picture's name: obj_rainy becomes obj_rainy_season_name, and both
// say snd_rainy_season.
const std::vector<CardMember>& season_names() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_spring_season_name", "snd_spring_season"},
            {"obj_summer_season_name", "snd_summer_season"},
            {"obj_rainy_season_name", "snd_rainy_season"},
            {"obj_winter_season_name", "snd_winter_season"},
        },
        presets::name_label);
    return set;
}

}  // namespace cards
