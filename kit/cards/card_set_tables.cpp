/*
 * Turns card rows into CardMember records, each with a picture name made from its type and a
 * recipe, a string of drawing layers joined by '&'. thing_members makes a row from each thing and
 * hands it to members, where card_recipe chooses between bare art, art on a card and art above a
 * name. The layout helpers place layers by writing an area in front of each one, in whole units.
 * Other functions gather the sets and find a thing's card in one.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "kit/append.h"
#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace kit::cards {

std::vector<const std::vector<CardMember>*> all_card_sets() {
    return {&capital_letter_cards(),
            &small_letter_cards(),
            &phonics_letter_cards(),
            &colour_names(),
            &colour_pictures(),
            &colour_examples(),
            &shape_learning_cards(),
            &fruit_cards(),
            &vegetable_cards(),
            &bird_cards(),
            &farm_animal_cards(),
            &insect_cards(),
            &pet_cards(),
            &sea_animal_cards(),
            &wild_animal_cards(),
            &vehicle_pictures(),
            &vehicle_names(),
            &body_part_cards(),
            &body_part_labels(),
            &season_pictures(),
            &season_names()};
}

const CardMember& card_of(const std::vector<CardMember>& set, const things::Thing& thing) {
    // The match is by address, so a copy of a Thing with the same words is not found; if a thing
    // stands twice in a set, the first card wins.
    const auto card = std::find_if(set.begin(), set.end(),
                                   [&](const CardMember& m) { return m.thing == &thing; });
    if (card == set.end()) {
        throw std::logic_error(std::string("no card of ") + thing.words + " in its set");
    }
    return *card;
}

std::string card_picture(const std::string& type) {
    const std::size_t prefix = type.find('_');
    // With no underscore, npos + 1 wraps round to 0 and the whole type name follows "spr_".
    return "spr_" + type.substr(prefix + 1);
}

std::string in_area(const Area& area, const std::string& layers) {
    const std::string at = "@" + std::to_string(area.x) + "," + std::to_string(area.y) + "," +
                           std::to_string(area.width) + "," + std::to_string(area.height) + ":";
    std::string recipe;
    std::size_t from = 0;
    while (from <= layers.size()) {
        // Each layer needs the area for itself: "a&b" in {4, 4, 92, 92} becomes
        // "@4,4,92,92:a&@4,4,92,92:b". After the last layer find gives npos, which min turns into
        // the length, so from ends one past it and the loop stops.
        const std::size_t to = std::min(layers.find('&', from), layers.size());
        recipe += (recipe.empty() ? "" : "&") + at + layers.substr(from, to - from);
        from = to + 1;
    }
    return recipe;
}

// The art in the card's middle, filling it but for a little room (its layers keep their own
// margin, which keeps them inside the card's rounded edge).
std::string on_card(const std::string& card, const std::string& art, int width, int height) {
    // A card of 400 by 300 gives 12, so the art gets {12, 12, 376, 276}.
    const int in = std::min(width, height) * 4 / 100;
    return card + "&" + in_area({in, in, width - 2 * in, height - 2 * in}, art);
}

// The name's band holds one line of the look's size, which every name of the card sets
// fits, inside the card's rounded edge; the art takes the rest of the card above it (its
// layers keep their own margin).
std::string named_on_card(const CardLook& look, const std::string& art, const std::string& name) {
    const int w = look.width;
    const int h = look.height;
    const int edge = std::min(w, h) * 6 / 100;  // of the card drawing, round its shadow
    // The band's height plus a quarter and 8 more leaves room around the line. For a 400 by 500
    // card with a band of 40, edge is 24 and this is 58, so the name gets {36, 411, 328, 58} and
    // the art {12, 10, 376, 401}, ending just where the name begins.
    const int name_height = look.name_band * 5 / 4 + 8;
    const Area name_area{edge + w * 3 / 100, h - edge - h * 3 / 200 - name_height,
                         w - 2 * (edge + w * 3 / 100), name_height};
    const Area art_area{edge / 2, h * 2 / 100, w - edge, name_area.y - h * 2 / 100};
    return look.card + "&" + in_area(art_area, art) + "&" + in_area(name_area, name);
}

std::string label_card(const std::string& card, int band, const std::string& word,
                       const char* ink) {
    const int dx = card_label.width / 20;
    const int dy = card_label.height / 16;
    return card + "&" +
           in_area({dx, dy, card_label.width - 2 * dx, card_label.height - 2 * dy},
                   "label:" + std::to_string(band) + ":" + word + ":" + ink);
}

std::string name_label(int band, const std::string& name) {
    // The name must hold no '&', since in_area would split it there into two layers.
    return "label:" + std::to_string(band) + ":" + name + ":" + dark_ink;
}

std::string shown_name(const std::string& words) {
    std::string name = words;
    // An empty name has no first letter to change. The cast matters because toupper is undefined
    // for a negative char other than EOF.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

namespace {
// The picture recipe of a row in the look.
std::string card_recipe(const CardRow& row, const CardLook& look) {
    if (look.card.empty()) return row.art;
    if (look.name_band == 0) return on_card(look.card, row.art, look.width, look.height);
    const std::string name = shown_name(row.name != nullptr ? row.name : row.words);
    return named_on_card(look, row.art, name_label(look.name_band, name));
}
}  // namespace

std::vector<CardMember> members(std::initializer_list<CardRow> rows, const Preset& preset,
                                const CardLook& look, int voice_frames) {
    std::vector<CardMember> out;
    for (const CardRow& row : rows) {
        // The member keeps the preset's address, so the preset must outlive every set made with
        // it.
        CardMember m{.name = row.type,
                     .sound = row.sound,
                     .words = row.words,
                     .voice_frames = voice_frames,
                     .preset = &preset};
        // The origin is half the size, divided by 2.0 so that an odd width keeps its half: 301
        // gives 150.5.
        m.picture = {card_picture(row.type), look.width, look.height,           look.width / 2.0,
                     look.height / 2.0,      1,          card_recipe(row, look)};
        m.art = row.art;
        m.thing = row.thing;
        out.push_back(std::move(m));
    }
    return out;
}

CardRow thing_row(const ThingCard& card) {
    const things::Thing& t = card.thing;
    return {card.type, t.sound, t.words, t.art, t.written, &t};
}

std::vector<CardMember> thing_members(std::initializer_list<ThingCard> cards, const Preset& preset,
                                      const CardLook& look) {
    std::vector<CardMember> out;
    for (const ThingCard& card : cards) {
        // One row at a time, because members takes an initializer_list, which cannot be filled in
        // a loop; the order of the cards is kept.
        append(out, members({thing_row(card)}, preset, look));
    }
    return out;
}

}  // namespace kit::cards
