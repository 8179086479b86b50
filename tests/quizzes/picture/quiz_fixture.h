#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "quizzes/picture/quiz_tables.h"
#include "tests/harness/found.h"
#include "tests/harness/room_test.h"

namespace quiz_test {

using harness::Voice;
using quizzes::Slot;
using V = std::vector<Voice>;

// The names of the sounds at the listed places of the sound list.
inline std::vector<std::string> sounds_at(const rt::Game& game, std::initializer_list<int> places) {
    std::vector<std::string> names;
    for (const int p : places) names.push_back(game.sound_at(p)->name);
    return names;
}

// A quiz room run frame by frame, with the question it asks and the cards in its slots.
class QuizRoom : public harness::RoomTest {
protected:
    std::string type_of(const rt::Instance& inst) const {
        return sim->game().object_type(inst.type_id()).name;
    }
    // The question object that stands in the room, or nullptr.
    const quizzes::QuestionMember* question() const {
        for (const auto& inst : rt::GameProbe::instances(sim->game())) {
            if (!inst->alive()) continue;
            for (const quizzes::QuestionMember& m : quizzes::question_members()) {
                if (m.name == type_of(*inst)) return &m;
            }
        }
        return nullptr;
    }
    // The card that was laid out in a slot, or nullptr.
    rt::Instance* card_in(Slot s) const {
        for (const auto& inst : rt::GameProbe::instances(sim->game())) {
            if (inst->alive() && inst->xstart == quizzes::slot_x(s) &&
                inst->ystart == quizzes::slot_y) {
                return inst.get();
            }
        }
        return nullptr;
    }
    static std::string slot_name(Slot s) { return std::to_string(static_cast<int>(s)); }
    std::string card_type_in(Slot s) const {
        const rt::Instance* card = card_in(s);
        return card ? type_of(*card) : "";
    }
    // The room's question, the card in a slot and its picture's name. Where one is missing
    // the test fails, naming it, and ends (harness::found) instead of reading through a null
    // pointer.
    const quizzes::QuestionMember& asked() const {
        return harness::found(question(), "question in " + sim->room());
    }
    rt::Instance& card_at(Slot s) const {
        return harness::found(card_in(s), "card in slot " + slot_name(s) + " of " + sim->room());
    }
    std::string picture_in(Slot s) const {
        return harness::found(card_at(s).picture, "picture on the card in slot " + slot_name(s))
            .name;
    }
    // The right card of the room's question and a slot of a wrong card beside it.
    rt::Instance& right_card() const { return sim->only(asked().right_card); }
    Slot right_slot() const { return asked().right_slot; }
    Slot a_wrong_slot() const { return right_slot() == Slot::left ? Slot::middle : Slot::left; }
};

}  // namespace quiz_test
