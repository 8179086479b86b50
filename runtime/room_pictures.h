#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/name_index.h"

namespace rt {

// A name in an object type's `draws` may hold this, which stands for the name of the room
// it is drawn in: a picture taken by the room's name.
inline constexpr std::string_view room_name_mark = "{room}";

// What each room can draw, known from the room list and the object types: for every placed
// instance its placement's picture (else its type's), the pictures its type names in
// `draws`, and the same for every type it can create at run time, through `creates`, at
// any depth; a type that creates by the room's own row (`creates_in`) adds the types it
// names for that room. A type runs its parents' handlers, so their `draws`, `creates` and
// `creates_in` count too.
// Pictures are given by their place in the picture list.
class RoomPictures {
public:
    explicit RoomPictures(const Catalogue& catalogue);

    // What room `room` can draw, in list order.
    const std::vector<int>& of_room(int room) const {
        return rooms_[static_cast<std::size_t>(room)];
    }
    // What the room's placed instances show when it starts: their placements' pictures, else
    // their types', in list order.
    const std::vector<int>& placed_in(int room) const {
        return placed_[static_cast<std::size_t>(room)];
    }
    // What an instance of the type can draw in the room, its type's own picture included: a
    // long-lived instance keeps these across room changes.
    std::vector<int> of_type(int type, int room) const;
    // A name with the room mark that stands for no picture in a room the type can be in.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    // What a type reaches beyond its own picture.
    struct Reach {
        std::vector<int> pictures;
        std::vector<std::pair<std::string, std::string>> patterns;  // name, the type naming it
        std::vector<int> by_room;  // types reached whose creations depend on the room
    };
    Reach reach_of(int type) const;
    // The reach's pictures and its patterns for the room into `out`; a pattern that stands
    // for no picture there is noted in `missing`, when given.
    void resolve(const Reach& reach, int room, std::vector<int>& out,
                 std::vector<std::string>* missing, int depth = 0) const;

    const Catalogue& catalogue_;
    NameIndex types_;
    NameIndex pictures_;
    std::vector<Reach> reach_;  // by type
    std::vector<std::vector<int>> rooms_;
    std::vector<std::vector<int>> placed_;
    std::vector<std::string> problems_;
};

}  // namespace rt
