#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/object_type.h"
#include "runtime/world.h"

namespace kit {

// One next-room timer of a random room jump: the chain's prefix, the range it draws from
// (both ends included) and its delay in frames.
struct RoomJumpMember {
    std::string name;
    std::string prefix;
    int first;
    int last;
    int delay;
};

// A next-room timer: it draws a new random seed when it is created and waits its delay;
// then it draws a whole number uniformly from its range and goes to the room named by the
// prefix followed by that number in decimal, without leading zeros. The room just played
// may come again.
class RoomJump final : public rt::Instance {
public:
    explicit RoomJump(const RoomJumpMember& member) : member_(member) {}

    void on_create() override {
        game().randomize();
        set_countdown(0, member_.delay);
    }
    void on_countdown(int index) override {
        if (index == 0) {
            game().goto_room(member_.prefix +
                             std::to_string(game().random().range(member_.first, member_.last)));
        }
    }

private:
    const RoomJumpMember& member_;
};

// The object type of a next-room timer; the member must outlive the game (members live in
// tables).
inline rt::ObjectType room_jump_type(const RoomJumpMember& member) {
    return {.name = member.name, .make = [&member] { return std::make_unique<RoomJump>(member); }};
}

// Plays one sound drawn uniformly from the listed places of the sound list (a place listed
// twice comes twice as often): the praise and try-again sounds.
inline void play_from_places(rt::Audio& audio, rt::Services& services,
                             std::initializer_list<int> places, int priority) {
    if (const rt::Sound* sound = audio.sound_at(services.random().pick(places))) {
        audio.play(sound->name, priority);
    }
}

}  // namespace kit
