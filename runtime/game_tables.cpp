#include "runtime/game_tables.h"

#include <stdexcept>

namespace rt {

GameTables::GameTables(std::shared_ptr<const Catalogue> shared)
    : shared_(std::move(shared)), catalogue(*shared_), room_pictures(catalogue) {
    if (const auto problems = check_catalogue(catalogue, room_pictures); !problems.empty()) {
        std::string text = "the app is incomplete:";
        for (const auto& p : problems) {
            text += "\n  " + p;
        }
        throw std::runtime_error(text);
    }
    index_names(catalogue.objects, type_ids);
    index_names(catalogue.sounds, sound_ids);
    index_names(catalogue.pictures, picture_ids);
    index_names(catalogue.rooms, room_ids);
    creations = creation_lists(catalogue, type_ids);

    const std::size_t n = catalogue.objects.size();
    type_pictures.resize(n, nullptr);
    collision_types.resize(n);
    descendants.resize(n);
    for (std::size_t t = 0; t < n; ++t) {
        const ObjectType& type = catalogue.objects[t];
        if (const int place = lookup(picture_ids, type.picture); place >= 0) {
            type_pictures[t] = &catalogue.pictures[static_cast<std::size_t>(place)];
        }
        for (const auto& other : type.collides_with) {
            collision_types[t].push_back(lookup(type_ids, other));
        }
        // Every ancestor of t (a cycle in the parent names stops at the list's length).
        TypeId at = static_cast<TypeId>(t);
        for (std::size_t depth = 0; at >= 0 && depth <= n; ++depth) {
            descendants[static_cast<std::size_t>(at)].push_back(static_cast<TypeId>(t));
            const std::string& parent = catalogue.objects[static_cast<std::size_t>(at)].parent;
            at = parent.empty() ? -1 : lookup(type_ids, parent);
        }
    }
}

}  // namespace rt
