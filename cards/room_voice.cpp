/*
 * Speaks a room's number or letter through countdown 0, which creation arms and a release can arm
 * again, so both ways end in the same play call. The member row supplies the first delay, the
 * priority and what the pointer does.
 */
#include "cards/room_voice.h"

#include <memory>

#include "runtime/family.h"
#include "runtime/world.h"

namespace cards {

void RoomVoice::on_create() {
    set_countdown(0, member_.first_voice);
}

void RoomVoice::on_countdown(int index) {
    if (index != 0) {
        return;
    }
    if (const auto s = sound()) {
        game().play(*s, member_.priority);
    }
}

void RoomVoice::on_press() {
    if (member_.press_stops_all) {
        game().stop_all();
    }
}

void RoomVoice::on_release() {
    if (member_.release_replays) {
        set_countdown(0, replay);
    }
}

std::optional<std::string> RoomVoice::sound() const {
    if (member_.chain == nullptr) {
        return member_.letter_sound;
    }
    return room_voice_sound(*member_.chain, game().room_name());
}

std::vector<rt::ObjectType> room_voice_types() {
    return rt::family_types<RoomVoice>(room_voice_members(), [](const RoomVoiceMember& m) {
        std::vector<std::string> sounds;
        if (m.chain == nullptr) {
            sounds.push_back(m.letter_sound);
        } else {
            // No room is known yet when the types are made, so the whole chain is listed, its last
            // number included.
            for (int n = m.chain->first; n <= m.chain->last; ++n)
                sounds.push_back(kit::cards::number_sound(n));
        }
        return rt::ObjectType{.picture = m.picture, .sounds = std::move(sounds)};
    });
}

}  // namespace cards
