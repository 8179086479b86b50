#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// A map from a name to its place in a list, looked up by a string_view without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

// Name-to-place maps of the catalogue's lists: rooms, types, sounds and pictures. A place
// kept free (an item without a name) has no name to look up.
template <class T>
void index_names(const std::vector<T>& items, auto& map) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].name.empty()) map.emplace(items[i].name, static_cast<int>(i));
    }
}

// The place of a name, or -1.
template <class Map>
int lookup(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}

}  // namespace rt
