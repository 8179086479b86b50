/*
 * Runs a talking card from its member's preset. Countdown 0 is the one path to the voice: creation
 * starts it where the preset has a first voice, and a release starts it again with the replay
 * delay. Presses, releases and the room's end only change the size or stop sounds.
 */
#include "kit/cards/talking_card.h"

#include <memory>

#include "kit/bob.h"
#include "runtime/family.h"
#include "runtime/world.h"

namespace kit::cards {

void TalkingCard::on_create() {
    // Comes before any press, so that rest() has scales to go back to.
    growth_.remember(*this);
    if (preset().first_voice) {
        set_countdown(0, *preset().first_voice);
    }
    // A card created mid-frame shows at the bob's current phase before it first steps.
    on_step();
}

void TalkingCard::on_countdown(int index) {
    if (index == 0) {
        game().play(member_.sound, preset().priority);
    }
}

void TalkingCard::on_press() {
    switch (preset().press) {
        case PressReaction::grow:
            growth_.grow(*this);
            break;
        case PressReaction::stop_all_sounds:
            game().stop_all();
            break;
        case PressReaction::none:
            break;
    }
}

// Stops the old voice before the replay is due; a growing card speaks again 4 frames later.
void TalkingCard::on_release() {
    rest();
    silence();
    set_countdown(0, preset().replay);
}

// Only the size goes back; the voice and countdown 0 are left alone.
void TalkingCard::on_leave() {
    rest();
}

void TalkingCard::on_room_end() {
    silence();
}

void TalkingCard::on_step() {
    if (preset().bob) {
        // Worked out from ystart, not from the last y, so the steps add up no drift.
        y = bob_y(ystart, game().micros());
    }
}

void TalkingCard::rest() {
    if (grows()) {
        growth_.rest(*this);
    }
}

void TalkingCard::silence() {
    switch (preset().stops) {
        case StopScope::own_sound:
            game().stop(member_.sound);
            break;
        case StopScope::all_sounds:
            game().stop_all();
            break;
        case StopScope::nothing:
            break;
    }
}

std::vector<rt::ObjectType> card_types(const std::vector<CardMember>& members) {
    return rt::family_types<TalkingCard>(members, [](const CardMember& m) {
        return rt::ObjectType{.picture = m.picture.name, .sounds = {m.sound}, .depth = m.depth};
    });
}

}  // namespace kit::cards
