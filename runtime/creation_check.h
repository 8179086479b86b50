#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/name_index.h"

namespace rt {

// What never changes of the creation check below, worked out once with the game's tables.
// By type: what `creates` names, of the type and its parents, sorted; the type and its
// parents that have a `creates_in`.
struct CreationLists {
    std::vector<std::vector<TypeId>> creates;
    std::vector<std::vector<TypeId>> by_room;
};
CreationLists creation_lists(const Catalogue& catalogue, const NameIndex& types);

// Whether a type's handlers may create a type: what its `creates` names, or its parents'
// (whose handlers it runs), and in a room what its or their `creates_in` gives for the
// room. The room's picture holds are worked out from these lists, so a creation they do not
// name is a programming error; the game reports it.
class CreationCheck {
public:
    // `types` indexes the catalogue's types; `lists` is worked out from both.
    CreationCheck(const Catalogue& catalogue, const NameIndex& types, const CreationLists& lists);

    // The error to report when an instance of `maker` creates one of `made` in room `room`,
    // or "" when the lists name it (or the same pair was reported before).
    std::string check(TypeId maker, TypeId made, int room);

private:
    bool allowed(TypeId maker, TypeId made, int room);

    const Catalogue& catalogue_;
    const NameIndex& types_;
    const CreationLists& lists_;
    // What each `creates_in` type gave, worked out once per room.
    int cached_room_ = -1;
    std::vector<std::vector<TypeId>> in_room_;
    std::vector<char> in_room_known_;
    std::set<std::pair<TypeId, TypeId>> reported_;
};

}  // namespace rt
