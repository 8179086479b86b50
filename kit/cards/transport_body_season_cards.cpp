#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace cards {

namespace {

// The names of one kind, one size for all of them: as large as the longest word of the
// kind allows on one line of its label, a name of two words on two lines where it must.
constexpr int vehicle_band = 104;
constexpr int body_part_band = 120;
constexpr int season_band = 90;

std::string label(int band, const char* word) {
    return label_card("draw:card:FFFFFF", band, word, rooms::dark_ink);
}

// The seasons stand on cards of their own colour.
const CardLook season_look{card_over_label.width, card_over_label.height, ""};
std::string season(const char* card, const char* art) {
    return on_card(std::string("draw:card:") + card, art, season_look.width, season_look.height);
}
}  // namespace

// Each word has a picture that speaks by itself and a name label that speaks when tapped;
// the two tables of a kind stand in the same order, one pair per word.
const std::vector<CardMember>& vehicle_pictures() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_trans_aeropalne", "snd_aeroplane", "aeroplane", "emoji:2708"},
            {"obj_trans_ambulance", "snd_ambulance", "ambulance", "emoji:1f691"},
            {"obj_trans_bike", "snd_motor_bike", "motor bike", "emoji:1f3cd"},
            {"obj_trans_boat", "snd_boat", "boat", "emoji:26f5"},
            {"obj_trans_bus", "snd_bus", "bus", "emoji:1f68c"},
            {"obj_trans_car", "snd_car", "car", "emoji:1f697"},
            {"obj_trans_helicopter", "snd_helicopter", "helicopter", "emoji:1f681"},
            {"obj_trans_parashoot", "snd_parachute", "parachute", "emoji:1fa82"},
            {"obj_trans_school_bus", "snd_school_bus", "school bus",
             "draw:school_bus:FBC02D:37474F"},
            {"obj_trans_ship", "snd_ship", "ship", "emoji:1f6a2"},
            {"obj_trans_train", "snd_train", "train", "emoji:1f686"},
            {"obj_trans_truck", "snd_truck", "truck", "emoji:1f69a"},
        },
        presets::vehicle_picture, card_over_label);
    return set;
}

const std::vector<CardMember>& vehicle_names() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_trans_aeroplane_name", "snd_aeroplane", "aeroplane",
             label(vehicle_band, "Aeroplane")},
            {"obj_trans_ambulance_name", "snd_ambulance", "ambulance",
             label(vehicle_band, "Ambulance")},
            {"obj_trans_bike_name", "snd_motor_bike", "motor bike",
             label(vehicle_band, "Motorbike")},
            {"obj_trans_boat_name", "snd_boat", "boat", label(vehicle_band, "Boat")},
            {"obj_trans_bus_name", "snd_bus", "bus", label(vehicle_band, "Bus")},
            {"obj_trans_car_name", "snd_car", "car", label(vehicle_band, "Car")},
            {"obj_trans_helicopter_name", "snd_helicopter", "helicopter",
             label(vehicle_band, "Helicopter")},
            {"obj_trans_parachute_name", "snd_parachute", "parachute",
             label(vehicle_band, "Parachute")},
            {"obj_trans_school_bus_name", "snd_school_bus", "school bus",
             label(vehicle_band, "School bus")},
            {"obj_trans_ship_name", "snd_ship", "ship", label(vehicle_band, "Ship")},
            {"obj_trans_train_name", "snd_train", "train", label(vehicle_band, "Train")},
            {"obj_trans_truck_name", "snd_truck", "truck", label(vehicle_band, "Truck")},
        },
        presets::name_label, card_label);
    return set;
}

const std::vector<CardMember>& body_part_cards() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_body_parts_head", "snd_head", "head", "emoji:1f466"},
            {"obj_body_parts_eye", "snd_eye", "eye", "emoji:1f441"},
            {"obj_body_parts_ear", "snd_ear", "ear", "emoji:1f442"},
            {"obj_body_parts_nose", "snd_nose", "nose", "emoji:1f443"},
            {"obj_body_parts_mouth", "snd_mouth", "mouth", "emoji:1f444"},
            {"obj_body_parts_hand", "snd_hand", "hand", "emoji:270b"},
            {"obj_body_parts_leg", "snd_leg", "leg", "emoji:1f9b5"},
            {"obj_body_parts_knee", "snd_knee", "knee", "emoji:1f9b5&draw:knee_ring:FF5722"},
            {"obj_body_parts_foot", "snd_foot", "foot", "emoji:1f9b6"},
        },
        presets::body_part_card, card_over_label);
    return set;
}

const std::vector<CardMember>& body_part_labels() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_bp_saperate_head", "snd_head", "head", label(body_part_band, "Head")},
            {"obj_bp_saperate_eye", "snd_eye", "eye", label(body_part_band, "Eye")},
            {"obj_bp_saperate_ear", "snd_ear", "ear", label(body_part_band, "Ear")},
            {"obj_bp_saperate_nose", "snd_nose", "nose", label(body_part_band, "Nose")},
            {"obj_bp_saperate_mouth", "snd_mouth", "mouth", label(body_part_band, "Mouth")},
            {"obj_bp_saperate_hand", "snd_hand", "hand", label(body_part_band, "Hand")},
            {"obj_bp_saperate_leg", "snd_leg", "leg", label(body_part_band, "Leg")},
            {"obj_bp_saperate_knee", "snd_knee", "knee", label(body_part_band, "Knee")},
            {"obj_bp_saperate_foot", "snd_foot", "foot", label(body_part_band, "Foot")},
        },
        presets::name_label, card_label);
    return set;
}

const std::vector<CardMember>& season_pictures() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_spring", "snd_spring_season", "spring season", season("E8F5E9", "emoji:1f337")},
            {"obj_summer", "snd_summer_season", "summer season", season("FFF8D6", "emoji:2600")},
            {"obj_rainy", "snd_rainy_season", "rainy season", season("E3ECF4", "emoji:2614")},
            {"obj_winter", "snd_winter_season", "winter season", season("E6F4FB", "emoji:26c4")},
        },
        presets::season_picture, season_look);
    return set;
}

const std::vector<CardMember>& season_names() {
    static const std::vector<CardMember> set = members(
        {
            {"obj_spring_season_name", "snd_spring_season", "spring season",
             label(season_band, "Spring")},
            {"obj_summer_season_name", "snd_summer_season", "summer season",
             label(season_band, "Summer")},
            {"obj_rainy_season_name", "snd_rainy_season", "rainy season",
             label(season_band, "Rainy season")},
            {"obj_winter_season_name", "snd_winter_season", "winter season",
             label(season_band, "Winter")},
        },
        presets::name_label, card_label);
    return set;
}

}  // namespace cards
