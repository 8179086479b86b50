#include "kit/cards/card_sets.h"
#include "kit/cards/shape_colours.h"

namespace kit::cards {

// Still cards drawn in front of the items at depth -1, each shape in its own colour.
const std::vector<CardMember>& shape_learning_cards() {
    static const std::vector<CardMember> set = [] {
        std::vector<CardMember> out;
        for (const ShapeColour& s : shape_colours) {
            const std::string name = std::string("obj_shapes_learn_") + s.shape;
            const std::string sound = std::string("snd_") + s.shape;
            for (CardMember& m : members({{name.c_str(), sound.c_str(), s.shape,
                                           std::string("draw:") + s.shape + ":" + s.paint}},
                                         presets::still_card, named_card)) {
                m.depth = -1.0;
                out.push_back(std::move(m));
            }
        }
        return out;
    }();
    return set;
}

}  // namespace kit::cards
