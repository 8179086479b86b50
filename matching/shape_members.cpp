#include "kit/cards/shape_colours.h"
#include "matching/shape_shadows.h"

namespace matching {

namespace {

// A piece and its shadow have the same picture size and origin, so that the shadow is
// the piece's very outline and the piece's middle is what must come into it.
constexpr int shape_size = 360;
// The shadows: a dark, flat silhouette of each shape.
constexpr const char* shadow_colour = "263238";

rt::Picture shape_picture(const std::string& name, const std::string& recipe) {
    return {name, shape_size, shape_size, shape_size / 2.0, shape_size / 2.0, 1, recipe};
}

const char* piece_colour(const ShapeRow& row) {
    return row.colour != nullptr ? row.colour : kit::cards::shape_colour(row.drawing);
}

std::string piece_picture(const std::string& shape) {
    return "spr_color_" + shape;
}

std::vector<std::string> every_shadow() {
    std::vector<std::string> names;
    for (const ShadowChain& chain : shadow_chains()) {
        for (const ShapeRow& row : chain) names.push_back(shadow_name(row.shape));
    }
    return names;
}

const DragRules& shape_rules() {
    static const DragRules rules{.size = DragRules::Size::grows_in,
                                 .hit = DragRules::Hit::origin_in_box,
                                 .release_stops_sounds = true,
                                 .appear_sound = appear_sound,
                                 .targets = every_shadow(),
                                 .timer = shadow_timer};
    return rules;
}

// Each member of every chain, in chain order, with the shape that follows it in its chain
// (none after the last).
template <class Make>
auto for_every_shape(Make make) {
    std::vector<decltype(make(shadow_chains()[0][0], nullptr))> out;
    for (const ShadowChain& chain : shadow_chains()) {
        for (std::size_t k = 0; k < chain.size(); ++k) {
            out.push_back(make(chain[k], k + 1 < chain.size() ? &chain[k + 1] : nullptr));
        }
    }
    return out;
}

}  // namespace

// The chains, each shape in its own colour; the parallelogram, which has no shape learning
// card, in a colour of its own, and the ellipse as the oval is drawn.
const std::array<ShadowChain, 4>& shadow_chains() {
    static const std::array<ShadowChain, 4> chains{{
        {{{"arrow", "arrow"}, {"cross", "cross"}, {"circle", "circle"}, {"crescent", "crescent"}}},
        {{{"ellipse", "oval"},
          {"hexagon", "hexagon"},
          {"heptagon", "heptagon"},
          {"heart", "heart"}}},
        {{{"rectangle", "rectangle"},
          {"parallelogram", "parallelogram", "00ACC1"},
          {"pentagon", "pentagon"},
          {"octagon", "octagon"}}},
        {{{"star", "star"},
          {"rhombus", "rhombus"},
          {"square", "square"},
          {"triangle", "triangle"}}},
    }};
    return chains;
}

std::string piece_name(const std::string& shape) {
    return "obj_color_" + shape;
}
std::string shadow_name(const std::string& shape) {
    return "obj_shadow_" + shape;
}
std::string placed_name(const std::string& shape) {
    return "obj_color_" + shape + "_dummy";
}

const std::vector<DragMember>& shape_pieces() {
    static const std::vector<DragMember> members =
        for_every_shape([](const ShapeRow& row, const ShapeRow*) {
            return DragMember{
                piece_name(row.shape), shadow_name(row.shape), &shape_rules(),
                shape_picture(piece_picture(row.shape),
                              std::string("draw:") + row.drawing + ":" + piece_colour(row))};
        });
    return members;
}

const std::vector<ShadowMember>& shadows() {
    static const std::vector<ShadowMember> members =
        for_every_shape([](const ShapeRow& row, const ShapeRow* next) {
            return ShadowMember{
                shadow_name(row.shape), placed_name(row.shape),
                next != nullptr ? piece_name(next->shape) : "",
                shape_picture("spr_shadow_" + std::string(row.shape),
                              std::string("draw:silhouette_") + row.drawing + ":" + shadow_colour)};
        });
    return members;
}

const std::vector<PlacedMember>& placed_shapes() {
    static const std::vector<PlacedMember> members =
        for_every_shape([](const ShapeRow& row, const ShapeRow*) {
            return PlacedMember{placed_name(row.shape), piece_picture(row.shape)};
        });
    return members;
}

}  // namespace matching
