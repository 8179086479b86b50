/*
 * Joins the room, object, sound and picture lists, in that order, into one catalogue.
 */
#include "rooms/app_catalogue.h"

#include "rooms/asset_lists.h"
#include "rooms/object_list.h"
#include "rooms/room_list.h"

namespace rooms {

rt::Catalogue app_catalogue() {
    return rt::Catalogue{room_list(), object_list(), sound_list(), picture_list()};
}

}  // namespace rooms
