#include <array>

#include "kit/cards/card_sets.h"

namespace cards {

// Still cards drawn in front of the items at depth -1, each shape in its own colour.
const std::vector<CardMember>& shape_learning_cards() {
    static const std::vector<CardMember> set = [] {
        struct Shape {
            const char* name;
            const char* colour;
        };
        constexpr std::array<Shape, 15> shapes{{
            {"circle", "E53935"},
            {"oval", "FB8C00"},
            {"triangle", "FDD835"},
            {"square", "43A047"},
            {"rectangle", "1E88E5"},
            {"heart", "EC407A"},
            {"star", "FFB300"},
            {"arrow", "00897B"},
            {"crescent", "FBC02D"},
            {"cross", "E53935"},
            {"rhombus", "8E24AA"},
            {"pentagon", "3949AB"},
            {"hexagon", "43A047"},
            {"heptagon", "F4511E"},
            {"octagon", "D81B60"},
        }};
        std::vector<CardMember> out;
        for (const Shape& s : shapes) {
            const std::string name = std::string("obj_shapes_learn_") + s.name;
            const std::string sound = std::string("snd_") + s.name;
            for (CardMember& m : members({{name.c_str(), sound.c_str(), s.name,
                                           std::string("draw:") + s.name + ":" + s.colour}},
                                         presets::still_card, named_card)) {
                m.depth = -1.0;
                out.push_back(std::move(m));
            }
        }
        return out;
    }();
    return set;
}

}  // namespace cards
