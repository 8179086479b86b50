#include <array>

#include "kit/append.h"
#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace kit::cards {

using namespace things;

namespace {

// The names of one kind, one size for all of them: as large as the longest word of the
// kind allows on one line of its label, a name of two words on two lines where it must.
constexpr int vehicle_band = 104;
constexpr int body_part_band = 120;
constexpr int season_band = 90;

// Each word has a picture that speaks by itself and a name label that speaks when tapped,
// one pair per word.
constexpr std::array<PictureAndLabel, 12> vehicles{{
    {"obj_trans_aeropalne", "obj_trans_aeroplane_name", aeroplane},
    {"obj_trans_ambulance", "obj_trans_ambulance_name", ambulance},
    {"obj_trans_bike", "obj_trans_bike_name", motor_bike},
    {"obj_trans_boat", "obj_trans_boat_name", boat},
    {"obj_trans_bus", "obj_trans_bus_name", bus},
    {"obj_trans_car", "obj_trans_car_name", car},
    {"obj_trans_helicopter", "obj_trans_helicopter_name", helicopter},
    {"obj_trans_parashoot", "obj_trans_parachute_name", parachute},
    {"obj_trans_school_bus", "obj_trans_school_bus_name", school_bus},
    {"obj_trans_ship", "obj_trans_ship_name", ship},
    {"obj_trans_train", "obj_trans_train_name", train},
    {"obj_trans_truck", "obj_trans_truck_name", truck},
}};

constexpr std::array<PictureAndLabel, 9> body_parts{{
    {"obj_body_parts_head", "obj_bp_saperate_head", head},
    {"obj_body_parts_eye", "obj_bp_saperate_eye", eye},
    {"obj_body_parts_ear", "obj_bp_saperate_ear", ear},
    {"obj_body_parts_nose", "obj_bp_saperate_nose", nose},
    {"obj_body_parts_mouth", "obj_bp_saperate_mouth", mouth},
    {"obj_body_parts_hand", "obj_bp_saperate_hand", hand},
    {"obj_body_parts_leg", "obj_bp_saperate_leg", leg},
    {"obj_body_parts_knee", "obj_bp_saperate_knee", knee},
    {"obj_body_parts_foot", "obj_bp_saperate_foot", foot},
}};

// The seasons stand on cards of their own colour.
constexpr std::array<PictureAndLabel, 4> seasons{{
    {"obj_spring", "obj_spring_season_name", spring, "E8F5E9"},
    {"obj_summer", "obj_summer_season_name", summer, "FFF8D6"},
    {"obj_rainy", "obj_rainy_season_name", rainy_season, "E3ECF4"},
    {"obj_winter", "obj_winter_season_name", winter, "E6F4FB"},
}};
const CardLook season_look{card_over_label.width, card_over_label.height, ""};

// The pictures of the pairs, each the thing alone or on its card.
template <std::size_t N>
std::vector<CardMember> pictures(const std::array<PictureAndLabel, N>& pairs, const Preset& preset,
                                 const CardLook& look) {
    std::vector<CardMember> out;
    for (const PictureAndLabel& pair : pairs) {
        CardRow row = thing_row({pair.picture, pair.thing});
        if (pair.card != nullptr) {
            row.art =
                on_card(std::string("draw:card:") + pair.card, row.art, look.width, look.height);
        }
        append(out, members({row}, preset, look));
    }
    return out;
}

// The name labels of the pairs: each thing's name on a white card.
template <std::size_t N>
std::vector<CardMember> labels(const std::array<PictureAndLabel, N>& pairs, int band) {
    std::vector<CardMember> out;
    for (const PictureAndLabel& pair : pairs) {
        CardRow row = thing_row({pair.label, pair.thing});
        row.art = label_card("draw:card:FFFFFF", band, shown_name(written(pair.thing)), dark_ink);
        for (CardMember& m : members({row}, presets::name_label, card_label)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace

const std::vector<CardMember>& vehicle_pictures() {
    static const std::vector<CardMember> set =
        pictures(vehicles, presets::vehicle_picture, card_over_label);
    return set;
}

const std::vector<CardMember>& vehicle_names() {
    static const std::vector<CardMember> set = labels(vehicles, vehicle_band);
    return set;
}

const std::vector<CardMember>& body_part_cards() {
    static const std::vector<CardMember> set =
        pictures(body_parts, presets::body_part_card, card_over_label);
    return set;
}

const std::vector<CardMember>& body_part_labels() {
    static const std::vector<CardMember> set = labels(body_parts, body_part_band);
    return set;
}

const std::vector<CardMember>& season_pictures() {
    static const std::vector<CardMember> set =
        pictures(seasons, presets::season_picture, season_look);
    return set;
}

const std::vector<CardMember>& season_names() {
    static const std::vector<CardMember> set = labels(seasons, season_band);
    return set;
}

}  // namespace kit::cards
