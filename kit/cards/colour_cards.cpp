#include "kit/cards/card_sets.h"
#include "kit/things.h"

namespace kit::cards {

namespace {

using things::Colour;

// The colour's word on a card of the colour, as a label of the band.
std::string colour_word(const Colour& c, int band) {
    return std::string("draw:card:") + c.paint + "&label:" + std::to_string(band) + ":" +
           shown_name(c.name) + ":" + c.word_ink;
}

// One card per colour, in the order the colours are taught, `prefix` + colour + `suffix`,
// each saying its colour and showing what `art` makes of it; the pictures are whole (their
// looks have no card).
template <class Art>
std::vector<CardMember> colour_members(const std::string& prefix, const std::string& suffix,
                                       const Preset& preset, const CardLook& look, Art art,
                                       bool with_purple = true) {
    std::vector<CardMember> out;
    for (const Colour* c : things::colours) {
        if (c == &things::purple && !with_purple) continue;
        const std::string name = prefix + c->name + suffix;
        for (CardMember& m :
             members({{name.c_str(), c->sound, c->name, art(*c, look)}}, preset, look)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

// Each card of a colour set showing its colour's example thing.
std::vector<CardMember> with_example_things(std::vector<CardMember> set) {
    for (CardMember& m : set) m.thing = things::example_of(*things::colour_named(m.words));
    return set;
}

}  // namespace

// The colour's name on a card of the colour.
const std::vector<CardMember>& colour_names() {
    static const std::vector<CardMember> set =
        colour_members("obj_learn_", "_name", presets::tap_only_card, card_label,
                       [](const Colour& c, const CardLook&) {
                           constexpr int band = 110;
                           return label_card(std::string("draw:card:") + c.paint, band,
                                             shown_name(c.name), c.word_ink);
                       });
    return set;
}

// A blob of the paint. There is no purple colour picture.
const std::vector<CardMember>& colour_pictures() {
    static const std::vector<CardMember> set = colour_members(
        "obj_learn_", "", presets::growing_card,
        {card_over_label.width, card_over_label.height, ""},
        [](const Colour& c, const CardLook&) { return std::string("draw:swatch:") + c.paint; },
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
                           in_area(area, std::string("draw:swatch:") + things::purple.paint)};
    }();
    return picture;
}

// A thing of the colour above the colour's word on a card of the colour; a white thing
// stands on a pale blue card, every other on a white one.
const std::vector<CardMember>& colour_examples() {
    static const std::vector<CardMember> set = with_example_things(colour_members(
        "obj_color_exm_", "", presets::still_card, {named_card.width, named_card.height, ""},
        [](const Colour& c, const CardLook& look) {
            CardLook card = named_card;
            if (&c == &things::white) card.card = pale_card;
            return named_on_card({look.width, look.height, card.card, card.name_band},
                                 things::example_of(c)->art, colour_word(c, card.name_band));
        }));
    return set;
}

}  // namespace kit::cards
