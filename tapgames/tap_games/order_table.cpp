/*
 * Builds the two tables of the tap-in-order game, each on its first call, and hands out references
 * that stay good while the program runs, as the game objects keep references to single rows. The
 * rows link by type name: the number N names the tile of N + 1, and that tile names the number it
 * becomes, so a chain covers one room's ten numbers.
 */
#include "tapgames/tap_games/order_table.h"

#include "kit/cards/number_words.h"
#include "kit/room_layout.h"
#include "tapgames/tap_games/balloon_table.h"

namespace tapgames {

namespace {

// A waiting tile: a pale card with its number in a quiet grey, plainly not yet a balloon.
constexpr int tile_size = 240;

std::string tile_recipe(int n) {
    return "draw:card:F5F7F8&@36,36,168,168:" +
           kit::sized_text(kit::widest_number_to_100, std::to_string(n), "78909C");
}

}  // namespace

const std::vector<ActiveNumberMember>& active_number_members() {
    static const std::vector<ActiveNumberMember> members = [] {
        std::vector<ActiveNumberMember> out;
        for (const BalloonMember& balloon : balloon_members()) {
            const int n = balloon.number;
            // 9 gets obj_order_dump_10; for 10 the remainder is 0, so it gets "" and decade() is
            // true.
            out.push_back({active_number_type(n), kit::cards::number_sound(n), balloon.picture.name,
                           n % numbers_per_room == 0 ? "" : waiting_tile_type(n + 1)});
        }
        return out;
    }();
    return members;
}

const std::vector<WaitingTileMember>& waiting_tile_members() {
    static const std::vector<WaitingTileMember> members = [] {
        std::vector<WaitingTileMember> out;
        // Starts at 2 because no number comes before 1 to wake a tile for it.
        for (int n = 2; n <= 100; ++n) {
            out.push_back({waiting_tile_type(n),
                           active_number_type(n),
                           {"spr_order_dump_" + std::to_string(n), tile_size, tile_size,
                            tile_size / 2.0, tile_size / 2.0, 1, tile_recipe(n)}});
        }
        return out;
    }();
    return members;
}

}  // namespace tapgames
