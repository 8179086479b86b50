/*
 * Turns the text recipes of sounds and pictures into structures, throwing a std::runtime_error
 * that quotes the offending piece when the text does not fit. A picture recipe is cut from the
 * outside in, at '|', then '&', then ':', so none of these can be escaped inside a field. Layer
 * kinds, argument counts and the frame's bounds are not checked here but when pictures.cpp draws
 * the layer. The functions share no state, so threads can parse at the same time.
 */
#include "tools/cook/recipe.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace cook {

namespace {

// Keeps empty parts: "a::b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result never lacks a first element.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// "X,Y,W,H": four numbers, the width and height above 0.
Box parse_area(const std::string& text) {
    const std::vector<std::string> fields = split(text, ',');
    double values[4] = {};
    bool good = fields.size() == 4;
    for (std::size_t i = 0; good && i < 4; ++i) {
        const std::string& field = fields[i];
        const auto [end, error] =
            std::from_chars(field.data(), field.data() + field.size(), values[i]);
        // from_chars stops quietly at the first character it cannot use, so the end is compared
        // too; otherwise "10px" would pass as 10.
        good = !field.empty() && error == std::errc{} && end == field.data() + field.size();
    }
    if (!good || values[2] <= 0 || values[3] <= 0) {
        throw std::runtime_error("\"@" + text + "\" is not an area @X,Y,W,H");
    }
    return {values[0], values[1], values[2], values[3]};
}

Layer parse_layer(std::string_view text) {
    const std::vector<std::string> fields = split(text, ':');
    Layer layer;
    // "@0,0,50,50:draw:circle:43A047" yields the area, the kind "draw" and the arguments "circle"
    // and "43A047".
    auto kind = fields.begin();
    if (kind->starts_with('@')) {
        layer.area = parse_area(kind->substr(1));
        ++kind;
    }
    if (kind == fields.end() || kind->empty()) {
        throw std::runtime_error("a layer without a kind in \"" + std::string(text) + "\"");
    }
    layer.kind = *kind;
    layer.args.assign(kind + 1, fields.end());
    return layer;
}

}  // namespace

std::vector<std::string> SoundRecipe::phrases() const {
    std::vector<std::string> phrases;
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(".!?"); at != std::string::npos;
         at = text.find_first_of(".!?", at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == ' ') {
            phrases.push_back(text.substr(start, at + 1 - start));
            // In "Oops! Try again!" the '!' at 4 gives "Oops!" and start becomes 6. With only
            // spaces left the search returns npos, which min turns into the text's end, so no
            // empty phrase follows.
            start = std::min(text.size(), text.find_first_not_of(' ', at + 1));
        }
    }
    if (start < text.size()) phrases.push_back(text.substr(start));
    return phrases;
}

SoundRecipe parse_sound_recipe(std::string_view recipe) {
    // Only the first colon separates, so the words may hold more.
    const std::size_t colon = recipe.find(':');
    const std::string_view kind = recipe.substr(0, colon);
    const std::string text(colon == std::string_view::npos ? "" : recipe.substr(colon + 1));
    if (text.empty())
        throw std::runtime_error("sound recipe \"" + std::string(recipe) + "\" says nothing");
    if (kind == "say") return {SoundRecipe::Kind::say, text};
    if (kind.starts_with("say@")) {
        const std::string_view field = kind.substr(4);
        double pace = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), pace);
        // Within half and twice the voice's own pace the words stay clear.
        if (error != std::errc{} || end != field.data() + field.size() || pace < 0.5 || pace > 2) {
            throw std::runtime_error("sound recipe \"" + std::string(recipe) +
                                     "\" has no pace from 0.5 to 2 after say@");
        }
        return {SoundRecipe::Kind::say, text, pace};
    }
    if (kind == "synth") return {SoundRecipe::Kind::synth, text};
    throw std::runtime_error("sound recipe \"" + std::string(recipe) +
                             "\" is neither say:WORDS nor synth:NAME");
}

std::vector<FrameRecipe> parse_picture_recipe(std::string_view recipe) {
    std::vector<FrameRecipe> frames;
    for (const std::string& frame : split(recipe, '|')) {
        FrameRecipe layers;
        // An empty frame, as after a trailing '|', still reaches parse_layer as one empty layer
        // and is refused there.
        for (const std::string& layer : split(frame, '&')) layers.push_back(parse_layer(layer));
        frames.push_back(std::move(layers));
    }
    return frames;
}

rt::Colour parse_colour(std::string_view hex) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The length check keeps short forms such as "FFF" out; "0x12AB" fails because parsing stops
    // at the 'x'.
    if (hex.size() != 6 || error != std::errc{} || end != hex.data() + hex.size()) {
        throw std::runtime_error("\"" + std::string(hex) + "\" is not a colour RRGGBB");
    }
    return rt::rgb(value);
}

}  // namespace cook
