#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace tapgames {

// The active number of N: its type, its number voice, the balloon it flies, and the type of
// the waiting tile of N + 1 that a tap on it turns into the next active number ("" for a
// decade number, which activates nothing and leads on once it has flown out).
struct ActiveNumberMember {
    std::string name;
    std::string sound;
    std::string picture;
    std::string next_tile;

    bool decade() const { return next_tile.empty(); }
};

// The waiting tile of N: its type, the active number it becomes and its picture.
struct WaitingTileMember {
    std::string name;
    std::string active;
    rt::Picture picture;
};

// The active numbers of 1 to 100 and the waiting tiles of 2 to 100, in that order.
const std::vector<ActiveNumberMember>& active_number_members();
const std::vector<WaitingTileMember>& waiting_tile_members();

inline std::string active_number_type(int n) {
    return "obj_order_main_" + std::to_string(n);
}
inline std::string waiting_tile_type(int n) {
    return "obj_order_dump_" + std::to_string(n);
}

// The controller of a room and the timer that a decade number leaves.
inline constexpr const char* order_controller_type = "obj_order_balloon_ctrl";
inline constexpr const char* order_next_room_type = "obj_order_next_room";
inline constexpr int numbers_per_room = 10;
inline constexpr int order_rooms = 10;
inline constexpr double rising_speed = -5;
inline constexpr int next_room_frames = 30;
// The amplitude of a waiting tile's shake.
inline constexpr int tile_shake = 5;

inline constexpr const char* order_prompt = "snd_lets_tap_in_order";
inline constexpr const char* first_order_room = "rmorder1";
inline constexpr const char* last_order_room = "rmorder10";

}  // namespace tapgames
