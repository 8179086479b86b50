#pragma once

#include <array>
#include <string>
#include <vector>

#include "matching/drag_rules.h"
#include "runtime/assets.h"

namespace matching {

// One shape of shape shadows: its name, the drawing of its piece, and the piece's colour
// where it has none of its own among the learnt shapes (nullptr: the shape's own, so that
// a shape looks alike everywhere).
struct ShapeRow {
    const char* shape;
    const char* drawing;
    const char* colour = nullptr;
};
// The four shadow chains, each in its order: the chain head first.
using ShadowChain = std::array<ShapeRow, 4>;
const std::array<ShadowChain, 4>& shadow_chains();

// The names of a shape's types.
std::string piece_name(const std::string& shape);   // obj_color_arrow
std::string shadow_name(const std::string& shape);  // obj_shadow_arrow
std::string placed_name(const std::string& shape);  // obj_color_arrow_dummy

// A shadow: what its destruction leaves (its placed shape) and brings (the next piece of
// its chain, "" after the last).
struct ShadowMember {
    std::string name;
    std::string placed;
    std::string next;
    rt::Picture picture;
};
// A placed shape: the piece's picture, standing where the shadow stood.
struct PlacedMember {
    std::string name;
    std::string picture;
};

// The members in chain order, chain 1 first.
const std::vector<DragMember>& shape_pieces();
const std::vector<ShadowMember>& shadows();
const std::vector<PlacedMember>& placed_shapes();

// Where every piece after a chain head comes, and grows in.
inline constexpr double next_piece_x = 960;
inline constexpr double next_piece_y = 480;

inline constexpr const char* shadow_timer = "obj_shapes_shadow_Next_Room";
inline constexpr const char* appear_sound = "snd_work_open_shape";
inline constexpr const char* cheer_sound = "snd_yeah";

}  // namespace matching
