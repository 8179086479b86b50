/*
 * Checks that the names by which types, rooms and placements refer to each other can be found in
 * the catalogue's lists, and that picture sizes and scales are within bounds. It first hashes the
 * names of each list, then walks the types, the pictures and the rooms, looking names up in those
 * sets. A problem never stops the walk, so one run reports them together, and an empty result
 * means that nothing was found. The sets view the catalogue's own strings, so the catalogue must
 * stay unchanged while the check runs.
 */
#include "runtime/catalogue.h"

#include <string_view>
#include <unordered_set>

#include "runtime/room_pictures.h"

namespace rt {

namespace {
// The names of the list's items (views of the list's own strings), hashed: the check looks
// up tens of thousands of names at every start.
template <class T>
std::unordered_set<std::string_view> names_of(const std::vector<T>& items, const std::string& what,
                                              std::vector<std::string>& problems) {
    std::unordered_set<std::string_view> names;
    names.reserve(items.size());
    for (const T& item : items) {
        // An empty name is never inserted, so a free place is no duplicate and a reference to an
        // empty name finds nothing. A repeated name stays in the set once and is reported for each
        // repeat: three equal names give two lines.
        if (!item.name.empty() && !names.insert(item.name).second) {
            problems.push_back(what + " listed twice: " + item.name);
        }
    }
    return names;
}
}  // namespace

std::vector<std::string> check_catalogue(const Catalogue& catalogue) {
    // The temporary RoomPictures lives until the end of this full expression, so the reference
    // passed on stays valid throughout the call.
    return check_catalogue(catalogue, RoomPictures(catalogue));
}

std::vector<std::string> check_catalogue(const Catalogue& catalogue, const RoomPictures& shown) {
    std::vector<std::string> problems;
    const auto types = names_of(catalogue.objects, "object type", problems);
    const auto sounds = names_of(catalogue.sounds, "sound", problems);
    const auto pictures = names_of(catalogue.pictures, "picture", problems);
    // Called for its duplicate check alone; nothing below looks a room up by name.
    names_of(catalogue.rooms, "room", problems);
    if (catalogue.rooms.empty()) {
        problems.push_back("the room list is empty");
    }
    for (const ObjectType& type : catalogue.objects) {
        if (type.name.empty()) {
            continue;  // a place kept free for types not built yet
        }
        if (!type.make) {
            problems.push_back("object type without a behaviour: " + type.name);
        }
        // This asks only whether the parent is listed. A cycle of parents passes here, so code
        // that walks the chain needs its own stop.
        if (!type.parent.empty() && !types.contains(type.parent)) {
            problems.push_back("missing parent type " + type.parent + " of " + type.name);
        }
        if (!type.picture.empty() && !pictures.contains(type.picture)) {
            problems.push_back("missing picture " + type.picture + " of " + type.name);
        }
        for (const std::string& other : type.collides_with) {
            if (!types.contains(other)) {
                problems.push_back("missing collision type " + other + " of " + type.name);
            }
        }
        for (const std::string& picture : type.draws) {
            // A name built from the room's is checked for each room (room_pictures.h).
            if (picture.find(room_name_mark) == std::string::npos && !pictures.contains(picture)) {
                problems.push_back("missing picture " + picture + " drawn by " + type.name);
            }
        }
        if (type.creates_in) {
            // What creates_in returns may differ from room to room, so it is asked once for each
            // room, and a missing name is reported with the room that gave it.
            for (const RoomDef& room : catalogue.rooms) {
                for (const std::string& other : type.creates_in(room.name)) {
                    if (!types.contains(other)) {
                        problems.push_back("missing object type " + other + " created by " +
                                           type.name + " in " + room.name);
                    }
                }
            }
        }
        for (const std::string& other : type.creates) {
            if (!types.contains(other)) {
                problems.push_back("missing object type " + other + " created by " + type.name);
            }
        }
        for (const std::string& sound : type.sounds) {
            if (!sounds.contains(sound)) {
                problems.push_back("missing sound " + sound + " of " + type.name);
            }
        }
    }
    for (const Picture& picture : catalogue.pictures) {
        // Written as a negated range so that NaN is reported too: its comparisons are false, and a
        // plain test for <= 0 or > 1 would let it through.
        if (!(picture.texture_scale > 0 && picture.texture_scale <= 1)) {
            problems.push_back("picture " + picture.name + " is cooked at a scale of " +
                               std::to_string(picture.texture_scale) +
                               ", not more than 0 and at most 1");
        }
        // The limit is held against the picture's own size, before texture_scale: a width of 5000
        // at scale 0.5 is reported, although texture_width gives 2500.
        if (picture.width > max_texture_side || picture.height > max_texture_side) {
            problems.push_back("picture " + picture.name + " has frames of " +
                               std::to_string(picture.width) + "x" +
                               std::to_string(picture.height) + ", more than the " +
                               std::to_string(max_texture_side) + " a texture may be");
        }
    }
    problems.insert(problems.end(), shown.problems().begin(), shown.problems().end());
    for (const RoomDef& room : catalogue.rooms) {
        for (const Placement& placement : room.placements) {
            // Unlike the picture below, the type may not be left empty: an empty type is reported
            // as missing, while an empty picture just means that the placement names none.
            if (!types.contains(placement.type)) {
                problems.push_back("missing object type " + placement.type + " placed in " +
                                   room.name);
            }
            if (!placement.picture.empty() && !pictures.contains(placement.picture)) {
                problems.push_back("missing picture " + placement.picture + " placed in " +
                                   room.name);
            }
        }
    }
    return problems;
}

}  // namespace rt
