#include <array>

#include "cards/card_sets.h"

namespace cards {

namespace {
// The colours in the order the colour activities show them.
constexpr std::array<const char*, 11> colours{"red",    "blue",  "yellow", "green",
                                              "orange", "pink",  "purple", "brown",
                                              "black",  "white", "grey"};

// One card per colour, `prefix` + colour + `suffix`, each saying "snd_" + colour.
std::vector<CardMember> colour_members(const std::string& prefix, const std::string& suffix,
                                       const Preset& preset, bool with_purple = true) {
    std::vector<CardMember> out;
    for (const std::string colour : colours) {
        if (colour == "purple" && !with_purple) {
            continue;
        }
        const std::string name = prefix + colour + suffix;
        out.push_back({name, "snd_" + colour, &preset, card_picture(name)});
    }
    return out;
}
}  // namespace

const std::vector<CardMember>& colour_names() {
    static const std::vector<CardMember> set =
        colour_members("obj_learn_", "_name", presets::tap_only_card);
    return set;
}

// There is no purple colour picture.
const std::vector<CardMember>& colour_pictures() {
    static const std::vector<CardMember> set =
        colour_members("obj_learn_", "", presets::growing_card, false);
    return set;
}

const std::vector<CardMember>& colour_examples() {
    static const std::vector<CardMember> set =
        colour_members("obj_color_exm_", "", presets::still_card);
    return set;
}

}  // namespace cards
