/*
 * Speaks a card's letter, "for" and word through three chained countdowns, and lets a release
 * replay the word alone by entering the chain at its last link. The sounds come from the member
 * row, which the card holds by reference, so the row must outlive it.
 */
#include "cards/letter_for_word_card.h"

#include <memory>

#include "cards/card_names.h"
#include "kit/cards/card_sets.h"
#include "runtime/family.h"
#include "runtime/world.h"

namespace cards {

namespace {
constexpr int priority = 1;
}  // namespace

void LetterForWordCard::created() {
    set_countdown(0, letter_delay);
}

// Each step of the voice chain arms the next; none stops a sound.
void LetterForWordCard::on_countdown(int index) {
    switch (index) {
        case 0:
            game().play(kit::cards::letter_sound(member_.letter), priority);
            set_countdown(1, step_delay);
            break;
        case 1:
            game().play(snd_for, priority);
            set_countdown(2, step_delay);
            break;
        case 2:
            game().play(member_.word_sound, priority);
            break;
        default:
            break;
    }
}

void LetterForWordCard::released() {
    // Countdowns 0 and 1 are left alone, so an introduction still under way carries on and arms
    // countdown 2 again. The sound stops now and the word starts 10 frames later, so silence()
    // does not cut the replay.
    set_countdown(2, replay);
    silence();
}

void LetterForWordCard::on_room_end() {
    silence();
}

void LetterForWordCard::silence() {
    if (member_.stops_all) {
        game().stop_all();
    } else {
        game().stop(member_.word_sound);
    }
}

std::vector<rt::ObjectType> letter_for_word_types() {
    std::vector<rt::ObjectType> types;
    for (const auto* set : {&phonics_word_cards(), &a_for_cards()}) {
        for (rt::ObjectType& type :
             rt::family_types<LetterForWordCard>(*set, [](const LetterForWordMember& m) {
                 return rt::ObjectType{
                     .picture = m.picture.name,
                     .sounds = {kit::cards::letter_sound(m.letter), snd_for, m.word_sound}};
             })) {
            types.push_back(std::move(type));
        }
    }
    return types;
}

}  // namespace cards
