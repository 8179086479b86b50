#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/game.h"

namespace rt {

// What tests read of a game that neither its instances nor the tools need: every instance
// (the dead ones of the frame that runs included), the catalogue it runs, its mixer's
// voices, and room and type places by name (-1 when unknown).
struct GameProbe {
    static const std::vector<std::unique_ptr<Instance>>& instances(const Game& game) {
        return game.instances_;
    }
    static const Catalogue& catalogue(const Game& game) { return game.catalogue_; }
    static const Mixer& mixer(const Game& game) { return game.mixer_; }
    static int room_index_of(const Game& game, std::string_view name) {
        return game.room_index_of(name);
    }
    static TypeId type_id(const Game& game, std::string_view name) { return game.type_id(name); }
};

}  // namespace rt
