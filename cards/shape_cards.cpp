/*
 * Builds the fifteen shape learning cards once, deriving each card's type name, sound and picture
 * from a single shape word.
 */
#include <array>

#include "cards/card_sets.h"

namespace cards {

// Still cards drawn in front of the items at depth 0.
const std::vector<CardMember>& shape_learning_cards() {
    static const std::vector<CardMember> set = [] {
        constexpr std::array<const char*, 15> shapes{
            "circle",   "oval",  "triangle", "square",   "rectangle", "heart",    "star",   "arrow",
            "crescent", "cross", "rhombus",  "pentagon", "hexagon",   "heptagon", "octagon"};
        std::vector<CardMember> out;
        // The copy into a std::string lets + join the parts: circle gives obj_shapes_learn_circle
        // and snd_circle.
        for (const std::string shape : shapes) {
            const std::string name = "obj_shapes_learn_" + shape;
            out.push_back({name, "snd_" + shape, &presets::still_card, card_picture(name), -1.0});
        }
        return out;
    }();
    return set;
}

}  // namespace cards
