#include "tools/cook/recipe.h"

#include <charconv>
#include <stdexcept>

namespace cook {

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

Layer parse_layer(std::string_view text) {
    std::vector<std::string> fields = split(text, ':');
    if (fields[0].empty())
        throw std::runtime_error("a layer without a kind in \"" + std::string(text) + "\"");
    Layer layer{fields[0], {fields.begin() + 1, fields.end()}};
    return layer;
}

}  // namespace

SoundRecipe parse_sound_recipe(std::string_view recipe) {
    const std::size_t colon = recipe.find(':');
    const std::string_view kind = recipe.substr(0, colon);
    const std::string text(colon == std::string_view::npos ? "" : recipe.substr(colon + 1));
    if (text.empty())
        throw std::runtime_error("sound recipe \"" + std::string(recipe) + "\" says nothing");
    if (kind == "say") return {SoundRecipe::Kind::say, text};
    if (kind == "synth") return {SoundRecipe::Kind::synth, text};
    throw std::runtime_error("sound recipe \"" + std::string(recipe) +
                             "\" is neither say:WORDS nor synth:NAME");
}

std::vector<FrameRecipe> parse_picture_recipe(std::string_view recipe) {
    std::vector<FrameRecipe> frames;
    for (const std::string& frame : split(recipe, '|')) {
        FrameRecipe layers;
        for (const std::string& layer : split(frame, '&')) layers.push_back(parse_layer(layer));
        frames.push_back(std::move(layers));
    }
    return frames;
}

rt::Colour parse_colour(std::string_view hex) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() != 6 || error != std::errc{} || end != hex.data() + hex.size()) {
        throw std::runtime_error("\"" + std::string(hex) + "\" is not a colour RRGGBB");
    }
    return rt::rgb(value);
}

}  // namespace cook
