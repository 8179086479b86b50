#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance.h"

namespace rt {

// An object type of the object list. Members of one family share a behaviour class and
// differ in what their factory passes it.
struct ObjectType {
    std::string name;
    std::function<std::unique_ptr<Instance>()> make;
    std::string parent;                      // "" when none
    std::string picture;                     // default picture, "" when none
    std::vector<std::string> collides_with;  // types whose overlap calls on_collision
    std::vector<std::string> sounds;         // sounds it says, checked at start-up
    std::optional<double> depth;             // the depth it takes when created, if its own
    // What a room that holds it may have to draw beyond its own picture: the pictures it
    // draws or takes by name at run time, and the types it creates at run time (by name or
    // by place), whose own pictures and creations count too. A name in `draws` may hold
    // "{room}" for the name of the room it is in (room_pictures.h). A type's handlers that
    // create a type these lists do not name are reported (creation_check.h).
    std::vector<std::string> draws;
    std::vector<std::string> creates;
    // The types it creates in a given room, for a type that lays out a room from a table
    // keyed by the room: only the room's own row is held, not every row's pictures.
    std::function<std::vector<std::string>(std::string_view room)> creates_in;
};

}  // namespace rt
