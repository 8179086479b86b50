#include "cards/room_voice.h"

#include <memory>

#include "runtime/game.h"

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

rt::ObjectType room_voice_type(const RoomVoiceMember& member) {
    std::vector<std::string> sounds;
    if (member.chain == nullptr) {
        sounds.push_back(member.letter_sound);
    } else {
        for (int n = member.chain->first; n <= member.chain->last; ++n) {
            sounds.push_back(number_sound(n));
        }
    }
    return {.name = member.name,
            .make = [&member] { return std::make_unique<RoomVoice>(member); },
            .picture = member.picture,
            .sounds = std::move(sounds)};
}

}  // namespace cards
