/*
 * Tells whether one type may create another in a given room, going by the creates and creates_in
 * of the maker and its parents. creation_lists walks the parent chains once, up front;
 * CreationCheck then searches those lists and calls creates_in only when the fixed names do not
 * settle the question. Types and rooms are indices into the catalogue and are not range-checked
 * here.
 */
#include "runtime/creation_check.h"

#include <algorithm>

namespace rt {

namespace {

bool holds(const std::vector<TypeId>& sorted, TypeId type) {
    return std::binary_search(sorted.begin(), sorted.end(), type);
}

}  // namespace

CreationLists creation_lists(const Catalogue& catalogue, const NameIndex& types) {
    const std::size_t n = catalogue.objects.size();
    CreationLists lists;
    lists.creates.resize(n);
    lists.by_room.resize(n);
    for (std::size_t t = 0; t < n; ++t) {
        // The type and its parents (a cycle in the parent names stops at the list's length).
        TypeId kin = static_cast<TypeId>(t);
        // A name that lookup does not find gives a negative id, which ends the walk. A cycle may
        // add the same ids again, which does no harm to a sorted search.
        for (std::size_t depth = 0; kin >= 0 && depth <= n; ++depth) {
            const ObjectType& k = catalogue.objects[static_cast<std::size_t>(kin)];
            for (const std::string& made : k.creates) {
                if (const TypeId id = lookup(types, made); id >= 0) lists.creates[t].push_back(id);
            }
            // Keeps the type whose function must be asked, not the names, since those depend on
            // the room.
            if (k.creates_in) lists.by_room[t].push_back(kin);
            kin = k.parent.empty() ? -1 : lookup(types, k.parent);
        }
        std::sort(lists.creates[t].begin(), lists.creates[t].end());
    }
    return lists;
}

CreationCheck::CreationCheck(const Catalogue& catalogue, const NameIndex& types,
                             const CreationLists& lists)
    : catalogue_(catalogue), types_(types), lists_(lists) {}

bool CreationCheck::allowed(TypeId maker, TypeId made, int room) {
    if (holds(lists_.creates[static_cast<std::size_t>(maker)], made)) return true;
    // Answers are kept for one room at a time; another room discards them.
    if (room != cached_room_) {
        cached_room_ = room;
        in_room_.assign(catalogue_.objects.size(), {});
        in_room_known_.assign(catalogue_.objects.size(), 0);
    }
    const std::string& room_name = catalogue_.rooms[static_cast<std::size_t>(room)].name;
    for (const TypeId kin : lists_.by_room[static_cast<std::size_t>(maker)]) {
        std::vector<TypeId>& given = in_room_[static_cast<std::size_t>(kin)];
        // The flag is separate from the list because an empty list is a valid answer. Makers that
        // share a parent share its entry.
        if (in_room_known_[static_cast<std::size_t>(kin)] == 0) {
            in_room_known_[static_cast<std::size_t>(kin)] = 1;
            for (const std::string& name :
                 catalogue_.objects[static_cast<std::size_t>(kin)].creates_in(room_name)) {
                if (const TypeId id = lookup(types_, name); id >= 0) given.push_back(id);
            }
            std::sort(given.begin(), given.end());
        }
        if (holds(given, made)) return true;
    }
    return false;
}

std::string CreationCheck::check(TypeId maker, TypeId made, int room) {
    // The order matters: a pair is recorded only once it is found not allowed. Later calls with
    // that pair return an empty string, even in another room, so empty means allowed or already
    // reported.
    if (allowed(maker, made, room) || !reported_.emplace(maker, made).second) return "";
    const auto& types = catalogue_.objects;
    return types[static_cast<std::size_t>(maker)].name + " creates " +
           types[static_cast<std::size_t>(made)].name + ", which its creates does not name (in " +
           catalogue_.rooms[static_cast<std::size_t>(room)].name + ")";
}

}  // namespace rt
