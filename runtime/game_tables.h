#pragma once

#include <memory>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/creation_check.h"
#include "runtime/name_index.h"
#include "runtime/room_pictures.h"
#include "runtime/world.h"

namespace rt {

// What a game works out once from its catalogue and never changes: what each room can draw,
// the names' places, each type's picture, the types it collides with, its descendants and
// what it may create.
// Apart from the game, so that a program can make it aside while its window opens and its
// files are looked at. The catalogue is shared with whoever looks at it meanwhile.
struct GameTables {
    // Throws, naming every problem, when the catalogue is incomplete.
    explicit GameTables(std::shared_ptr<const Catalogue> catalogue);
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

private:
    std::shared_ptr<const Catalogue> shared_;

public:
    const Catalogue& catalogue;
    const RoomPictures room_pictures;
    NameIndex type_ids;
    NameIndex sound_ids;
    NameIndex picture_ids;
    NameIndex room_ids;
    // By type.
    std::vector<const Picture*> type_pictures;
    std::vector<std::vector<TypeId>> collision_types;
    std::vector<std::vector<TypeId>> descendants;  // each type with its children, all depths
    CreationLists creations;
};

}  // namespace rt
