#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/object_type.h"
#include "runtime/room.h"

namespace rt {

// Everything an app is made of: the room list in room order, the object list and the
// sound list each with its places, and the picture list. A place of a list that is kept
// free holds an item without a name. The state a part shares among its types lives in
// their makers (family.h), so a catalogue serves one game: a copy shares that state.
struct Catalogue {
    std::vector<RoomDef> rooms;
    std::vector<ObjectType> objects;
    std::vector<Sound> sounds;
    std::vector<Picture> pictures;
};

class RoomPictures;

// The start-up check: one line per missing or doubled item (a placed or parent type that
// is not in the object list, a picture or sound that a type names and the lists lack).
std::vector<std::string> check_catalogue(const Catalogue& catalogue);
// The same, with what each room draws already worked out from the catalogue.
std::vector<std::string> check_catalogue(const Catalogue& catalogue, const RoomPictures& shown);

}  // namespace rt
