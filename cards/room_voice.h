#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/number_chains.h"
#include "runtime/instance.h"
#include "runtime/object_type.h"

namespace cards {

// One room voice type: when it speaks, how loud, what the pointer does to it, and what it
// says: the room's row of a number chain's room voice table, or one letter.
struct RoomVoiceMember {
    std::string name;
    std::string picture;
    int first_voice;  // frames from creation
    int priority;
    bool press_stops_all;  // a press on it stops every sound
    bool release_replays;  // a release on it says it again 10 frames later
    const NumberChain* chain = nullptr;
    std::string letter_sound;  // when it has no chain
};

// Number learning, number spelling, number tracing and the 26 letter tracing announcers.
const std::vector<RoomVoiceMember>& room_voice_members();

// Says the room's number or letter a fixed number of frames after the room starts; the
// learning and spelling voices say it again 10 frames after each release on them.
class RoomVoice final : public rt::Instance {
public:
    static constexpr int replay = 10;

    explicit RoomVoice(const RoomVoiceMember& member) : member_(member) {}

    void on_create() override;
    void on_countdown(int index) override;
    void on_press() override;
    void on_release() override;

private:
    std::optional<std::string> sound() const;

    const RoomVoiceMember& member_;
};

// The room voice types, one per member.
std::vector<rt::ObjectType> room_voice_types();

}  // namespace cards
