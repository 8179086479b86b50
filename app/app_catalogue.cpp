/*
 * Gathers the parts' object types, builds the rooms from them and joins both with the sound and
 * picture lists. Room and place faults collect in one list and are thrown together.
 */
#include "app/app_catalogue.h"

#include <stdexcept>

#include "app/activity_table.h"
#include "app/asset_lists.h"
#include "app/places.h"
#include "app/room_list.h"

namespace rooms {

rt::Catalogue app_catalogue() {
    std::vector<std::string> problems;
    std::vector<rt::ObjectType> types;
    for_each_part([&](auto part) {
        for (rt::ObjectType& t : part.types()) types.push_back(std::move(t));
    });
    // The rooms come first, since room_list reads the types that place_items then moves away.
    std::vector<rt::RoomDef> rooms = room_list(types, problems);
    rt::Catalogue catalogue{std::move(rooms),
                            place_items(std::move(types), object_runs(), problems), sound_list(),
                            picture_list()};
    if (!problems.empty()) {
        std::string text = "the app's lists are wrong:";
        for (const std::string& p : problems) text += "\n  " + p;
        throw std::runtime_error(text);
    }
    return catalogue;
}

}  // namespace rooms
