#include <array>

#include "cards/card_sets.h"

namespace cards {

namespace {

// The colours in the order the colour activities show them: the word, the paint, the ink
// of the word on a card of the colour, and a thing of that colour.
struct Colour {
    const char* name;
    const char* word;
    const char* fill;
    const char* word_ink;
    const char* example;
};
constexpr std::array<Colour, 11> colours{{
    {"red", "Red", "E53935", "FFFFFF", "emoji:1f34e"},
    {"blue", "Blue", "1E88E5", "FFFFFF", "emoji:1f433"},
    {"yellow", "Yellow", "FDD835", "5D4037", "emoji:1f34c"},
    {"green", "Green", "43A047", "FFFFFF", "emoji:1f438"},
    {"orange", "Orange", "FB8C00", "FFFFFF", "emoji:1f34a"},
    {"pink", "Pink", "F06292", "FFFFFF", "emoji:1f437"},
    {"purple", "Purple", "8E24AA", "FFFFFF", "emoji:1f347"},
    {"brown", "Brown", "795548", "FFFFFF", "emoji:1f43b"},
    {"black", "Black", "212121", "FFFFFF", "emoji:1f408-200d-2b1b"},
    {"white", "White", "FFFFFF", "37474F", "emoji:1f411"},
    {"grey", "Grey", "9E9E9E", "FFFFFF", "emoji:1f418"},
}};

// One card per colour, `prefix` + colour + `suffix`, each saying "snd_" + colour and
// showing what `art` makes of the colour; the pictures are whole (their looks have no card).
template <class Art>
std::vector<CardMember> colour_members(const std::string& prefix, const std::string& suffix,
                                       const Preset& preset, const CardLook& look, Art art,
                                       bool with_purple = true) {
    std::vector<CardMember> out;
    for (const Colour& c : colours) {
        if (std::string(c.name) == "purple" && !with_purple) continue;
        const std::string name = prefix + c.name + suffix;
        const std::string sound = std::string("snd_") + c.name;
        for (CardMember& m :
             members({{name.c_str(), sound.c_str(), c.name, art(c, look)}}, preset, look)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace

ColourArt colour_art(std::string_view colour) {
    for (const Colour& c : colours) {
        if (colour == c.name) return {c.fill, c.example};
    }
    return {nullptr, nullptr};
}

// The colour's name on a card of the colour.
const std::vector<CardMember>& colour_names() {
    static const std::vector<CardMember> set = colour_members(
        "obj_learn_", "_name", presets::tap_only_card, {card_label.width, card_label.height, ""},
        [](const Colour& c, const CardLook& look) {
            return on_card(std::string("draw:card:") + c.fill,
                           std::string("text:") + c.word + ":" + c.word_ink, look.width,
                           look.height);
        });
    return set;
}

// A blob of the paint. There is no purple colour picture.
const std::vector<CardMember>& colour_pictures() {
    static const std::vector<CardMember> set = colour_members(
        "obj_learn_", "", presets::growing_card,
        {card_over_label.width, card_over_label.height, ""},
        [](const Colour& c, const CardLook&) { return std::string("draw:swatch:") + c.fill; },
        false);
    return set;
}

// A thing of the colour; a white thing stands on a pale blue card, every other on a white
// one.
const std::vector<CardMember>& colour_examples() {
    static const std::vector<CardMember> set = colour_members(
        "obj_color_exm_", "", presets::still_card, {card_alone.width, card_alone.height, ""},
        [](const Colour& c, const CardLook& look) {
            const std::string card =
                std::string(c.name) == "white" ? "draw:card:DCEBFA" : card_alone.card;
            return on_card(card, c.example, look.width, look.height);
        });
    return set;
}

}  // namespace cards
