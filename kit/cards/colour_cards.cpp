#include <array>

#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace cards {

namespace {

// The colours in the order the colour activities show them: the word, the paint, the ink
// of the word on a card of the colour (white where it stands out at least 4.5 to 1, else
// dark), and a thing of that colour.
struct Colour {
    const char* name;
    const char* word;
    const char* fill;
    const char* word_ink;
    const char* example;
};
constexpr const char* white_ink = "FFFFFF";
constexpr const char* dark_ink = rooms::dark_ink;
// The artwork's whale is grey-teal; blue's is painted plainly blue, its belly pale blue.
constexpr const char* blue_whale = "emoji:1f433:6BA4AE=1E88E5:A4CED5=90CAF9:D9EBF3=E3F2FD";
constexpr std::array<Colour, 11> colours{{
    {"red", "Red", "C62828", white_ink, "emoji:1f34e"},
    {"blue", "Blue", "1976D2", white_ink, blue_whale},
    {"yellow", "Yellow", "FDD835", dark_ink, "emoji:1f34c"},
    {"green", "Green", "43A047", dark_ink, "emoji:1f438"},
    {"orange", "Orange", "FB8C00", dark_ink, "emoji:1f34a"},
    {"pink", "Pink", "F06292", dark_ink, "emoji:1f9a9"},
    {"purple", "Purple", "8E24AA", white_ink, "emoji:1f347"},
    {"brown", "Brown", "795548", white_ink, "draw:bear"},
    {"black", "Black", "212121", white_ink, "emoji:1f408-200d-2b1b"},
    {"white", "White", "FFFFFF", dark_ink, "emoji:1f411"},
    {"grey", "Grey", "9E9E9E", dark_ink, "emoji:1f418"},
}};

// The colour's word on a card of the colour, as a label of the band.
std::string colour_word(const Colour& c, int band) {
    return std::string("draw:card:") + c.fill + "&label:" + std::to_string(band) + ":" + c.word +
           ":" + c.word_ink;
}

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
        "obj_learn_", "_name", presets::tap_only_card, card_label,
        [](const Colour& c, const CardLook&) {
            constexpr int band = 110;
            return label_card(std::string("draw:card:") + c.fill, band, c.word, c.word_ink);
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

const rt::Picture& purple_paint() {
    static const rt::Picture picture = [] {
        const CardLook& example = named_card;
        const CardLook& paint = card_over_label;
        // The swatch takes the largest square of its frame: a frame the example's width and
        // the colour pictures' height gives it theirs.
        const Area area{0, (example.height - paint.height) / 2, example.width, paint.height};
        return rt::Picture{"spr_learn_purple_paint",
                           example.width,
                           example.height,
                           example.width / 2.0,
                           example.height / 2.0,
                           1,
                           in_area(area, std::string("draw:swatch:") + colour_art("purple").paint)};
    }();
    return picture;
}

// A thing of the colour above the colour's word on a card of the colour; a white thing
// stands on a pale blue card, every other on a white one.
const std::vector<CardMember>& colour_examples() {
    static const std::vector<CardMember> set = colour_members(
        "obj_color_exm_", "", presets::still_card, {named_card.width, named_card.height, ""},
        [](const Colour& c, const CardLook& look) {
            CardLook card = named_card;
            if (std::string(c.name) == "white") card.card = pale_card;
            return named_on_card({look.width, look.height, card.card, card.name_band}, c.example,
                                 colour_word(c, card.name_band));
        });
    return set;
}

}  // namespace cards
