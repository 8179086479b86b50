/*
 * Works out which pictures each room can draw, as places in the picture list. What a type reaches
 * in whatever room is gathered once per type; name patterns and room-keyed creations are kept
 * aside and resolved for each room. The catalogue is held by reference and read again by later
 * queries, so it must outlive this object and keep its order.
 */
#include "runtime/room_pictures.h"

#include <algorithm>

namespace rt {

namespace {

// Sorting comes first because unique drops only neighbouring repeats: 4, 2, 4 becomes 2, 4.
void sort_unique(std::vector<int>& places) {
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
}

// The name with the room mark replaced by the room's name.
std::string for_room(const std::string& pattern, const std::string& room) {
    std::string name = pattern;
    // Replaces the first mark only: "bg_{room}" in room "menu" gives "bg_menu". The pattern must
    // hold the mark, or replace would throw; reach_of keeps only names that do.
    name.replace(name.find(room_name_mark), room_name_mark.size(), room);
    return name;
}

}  // namespace

RoomPictures::RoomPictures(const Catalogue& catalogue) : catalogue_(catalogue) {
    index_names(catalogue.objects, types_);
    index_names(catalogue.pictures, pictures_);
    // Needs both name maps filled, and must finish before the rooms are resolved, since resolve
    // can follow a creation to a type anywhere in the list.
    for (std::size_t t = 0; t < catalogue.objects.size(); ++t) {
        reach_.push_back(reach_of(static_cast<int>(t)));
    }
    rooms_.resize(catalogue.rooms.size());
    placed_.resize(catalogue.rooms.size());
    for (std::size_t r = 0; r < catalogue.rooms.size(); ++r) {
        std::vector<int>& shown = rooms_[r];
        for (const Placement& placement : catalogue.rooms[r].placements) {
            const int type = lookup(types_, placement.type);
            if (type < 0) {
                continue;  // the start-up check names it
            }
            // A placement's picture that is not in the list adds nothing; the type's own is not
            // used in its place.
            const std::string& own = placement.picture.empty()
                                         ? catalogue.objects[static_cast<std::size_t>(type)].picture
                                         : placement.picture;
            if (const int place = lookup(pictures_, own); place >= 0) {
                shown.push_back(place);
                placed_[r].push_back(place);
            }
            resolve(reach_[static_cast<std::size_t>(type)], static_cast<int>(r), shown, &problems_);
        }
        sort_unique(shown);
        sort_unique(placed_[r]);
    }
    // Several placements can meet the same missing name in one room, so repeats are dropped here.
    std::sort(problems_.begin(), problems_.end());
    problems_.erase(std::unique(problems_.begin(), problems_.end()), problems_.end());
}

// Walks the types reachable through creates, visiting each once, however they refer to one
// another. The starting type's own picture is left out, because a placement may show another in
// its place; callers add the right one.
RoomPictures::Reach RoomPictures::reach_of(int type) const {
    const std::size_t n = catalogue_.objects.size();
    Reach reach;
    std::vector<char> seen(n, 0);
    std::vector<int> next{type};
    seen[static_cast<std::size_t>(type)] = 1;
    // The starting type is already marked as seen and never comes up again, so its creation of
    // itself has to be noted separately.
    bool creates_itself = false;
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        const ObjectType& def = catalogue_.objects[static_cast<std::size_t>(at)];
        if (at != type) {
            if (const int place = lookup(pictures_, def.picture); place >= 0) {
                reach.pictures.push_back(place);
            }
        }
        // The type and its parents, whose handlers it runs (a cycle stops at the list's length).
        int kin = at;
        for (std::size_t depth = 0; kin >= 0 && depth <= n; ++depth) {
            const ObjectType& k = catalogue_.objects[static_cast<std::size_t>(kin)];
            for (const std::string& name : k.draws) {
                // The picture depends on the room, so the pattern is kept for resolve, with the
                // type that declares it, which may be a parent of the one being visited.
                if (name.find(room_name_mark) != std::string::npos) {
                    reach.patterns.emplace_back(name, k.name);
                } else if (const int place = lookup(pictures_, name); place >= 0) {
                    reach.pictures.push_back(place);
                }
            }
            if (k.creates_in) reach.by_room.push_back(kin);
            for (const std::string& made : k.creates) {
                const int other = lookup(types_, made);
                creates_itself = creates_itself || other == type;
                if (other >= 0 && seen[static_cast<std::size_t>(other)] == 0) {
                    seen[static_cast<std::size_t>(other)] = 1;
                    next.push_back(other);
                }
            }
            kin = k.parent.empty() ? -1 : lookup(types_, k.parent);
        }
    }
    // A placement's picture covers only the placed instance. One that the type creates later can
    // show the type's own picture, so that counts after all.
    if (creates_itself) {
        if (const int place =
                lookup(pictures_, catalogue_.objects[static_cast<std::size_t>(type)].picture);
            place >= 0) {
            reach.pictures.push_back(place);
        }
    }
    sort_unique(reach.pictures);
    sort_unique(reach.by_room);
    return reach;
}

// Only appends, so the list can gain repeats; callers sort it and drop them when done.
void RoomPictures::resolve(const Reach& reach, int room, std::vector<int>& out,
                           std::vector<std::string>* missing, int depth) const {
    out.insert(out.end(), reach.pictures.begin(), reach.pictures.end());
    const std::string& room_name = catalogue_.rooms[static_cast<std::size_t>(room)].name;
    // A chain of room-keyed creations as long as the type list is a cycle; it stops there.
    const bool deeper = depth < static_cast<int>(catalogue_.objects.size());
    // With 3 types, depths 0, 1 and 2 follow room-keyed creations, while depth 3 still adds its
    // pictures and patterns. A chain without repeats has at most 3 types, so nothing is lost.
    for (const int maker : deeper ? reach.by_room : std::vector<int>{}) {
        // Reach lists a type in by_room only when its creates_in is set, so the call has a
        // function to run.
        for (const std::string& made :
             catalogue_.objects[static_cast<std::size_t>(maker)].creates_in(room_name)) {
            const int other = lookup(types_, made);
            if (other < 0) continue;  // the start-up check names it
            // The created type's reach leaves out its own picture, so it is added here.
            if (const int place =
                    lookup(pictures_, catalogue_.objects[static_cast<std::size_t>(other)].picture);
                place >= 0) {
                out.push_back(place);
            }
            resolve(reach_[static_cast<std::size_t>(other)], room, out, missing, depth + 1);
        }
    }
    for (const auto& [pattern, type] : reach.patterns) {
        const std::string name = for_room(pattern, room_name);
        if (const int place = lookup(pictures_, name); place >= 0) {
            out.push_back(place);
        } else if (missing != nullptr) {
            missing->push_back("missing picture " + name + " drawn by " + type + " in " +
                               room_name);
        }
    }
}

// Takes the type's own picture, not that of any placement. Both arguments must be valid places in
// their lists, as they index without a check, and missing names go unreported here.
std::vector<int> RoomPictures::of_type(int type, int room) const {
    std::vector<int> shown;
    if (const int place =
            lookup(pictures_, catalogue_.objects[static_cast<std::size_t>(type)].picture);
        place >= 0) {
        shown.push_back(place);
    }
    resolve(reach_[static_cast<std::size_t>(type)], room, shown, nullptr);
    sort_unique(shown);
    return shown;
}

}  // namespace rt
