#pragma once

#include <memory>
#include <vector>

#include "runtime/object_type.h"

namespace rt {

// The object types of a family: one per member of its table, each named after its member
// and made as the family's behaviour over that member. `describe` gives what else a
// member's type has (its picture, sounds, depth); the members must outlive the game, as
// members of static tables do. Each instance is also made with `shared`, the handles of its
// part's state.
template <class Behaviour, class Member, class Describe, class... Shared>
std::vector<ObjectType> family_types(const std::vector<Member>& members, Describe describe,
                                     const Shared&... shared) {
    std::vector<ObjectType> types;
    types.reserve(members.size());
    for (const Member& member : members) {
        ObjectType type = describe(member);
        type.name = member.name;
        type.make = [&member, shared...] { return std::make_unique<Behaviour>(member, shared...); };
        types.push_back(std::move(type));
    }
    return types;
}

// A type of one behaviour that needs nothing from a table.
template <class Behaviour>
ObjectType plain_type(std::string name, ObjectType type = {}) {
    type.name = std::move(name);
    type.make = [] { return std::make_unique<Behaviour>(); };
    return type;
}

// A type of one behaviour made with a handle on the state its part shares among its types
// for the whole run (made with the part's types, kept alive by them and by every instance).
template <class Behaviour, class State>
ObjectType sharing_type(std::string name, const std::shared_ptr<State>& state,
                        ObjectType type = {}) {
    type.name = std::move(name);
    type.make = [state] { return std::make_unique<Behaviour>(state); };
    return type;
}

}  // namespace rt
