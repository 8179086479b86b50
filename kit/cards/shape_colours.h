#pragma once

#include <array>
#include <string_view>

namespace kit::cards {

// The shapes a child learns, each in its own colour wherever it is shown, in the order of
// the shape learning cards.
struct ShapeColour {
    const char* shape;
    const char* paint;
};
inline constexpr std::array<ShapeColour, 15> shape_colours{{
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

// The colour of one of those shapes; nullptr for any other.
constexpr const char* shape_colour(std::string_view shape) {
    for (const ShapeColour& s : shape_colours) {
        if (shape == s.shape) return s.paint;
    }
    return nullptr;
}

}  // namespace kit::cards
