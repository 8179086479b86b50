#include "rooms/app_catalogue.h"

#include "rooms/asset_lists.h"
#include "rooms/object_list.h"
#include "rooms/room_list.h"

namespace rooms {

rt::Catalogue app_catalogue() {
    std::vector<rt::Picture> pictures = picture_list();
    for (auto& p : shell_pictures()) {
        pictures.push_back(std::move(p));
    }
    return rt::Catalogue{room_list(), object_list(), sound_list(), std::move(pictures)};
}

}  // namespace rooms
