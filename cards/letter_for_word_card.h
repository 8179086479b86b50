#pragma once

#include <string>
#include <vector>

#include "kit/press_growth.h"
#include "runtime/assets.h"
#include "runtime/object_type.h"

namespace cards {

// One letter-for-word card type: its letter, the word that begins with it (its sound and
// the words the voice says), whether a release and the end of its room stop every sound
// (phonics) or only its word (a-for), and its picture.
struct LetterForWordMember {
    char letter;
    std::string name;
    std::string word_sound;
    std::string words;
    bool stops_all;
    rt::Picture picture;
};

// obj_phonics_apple to obj_phonics_zebra and obj_a_for_apple to obj_z_for_Zucchini, a to z.
const std::vector<LetterForWordMember>& phonics_word_cards();
const std::vector<LetterForWordMember>& a_for_cards();

// Says its letter 8 frames after it is created, "for" 40 frames later and its word 40
// frames after that; a release over it says the word 10 frames later. It grows while
// pressed, as a growing card does.
class LetterForWordCard final : public kit::GrowsWhilePressed {
public:
    static constexpr int letter_delay = 8;
    static constexpr int step_delay = 40;
    static constexpr int replay = 10;

    explicit LetterForWordCard(const LetterForWordMember& member) : member_(member) {}

    void on_countdown(int index) override;
    void on_room_end() override;

private:
    void created() override;
    void released() override;
    void silence();

    const LetterForWordMember& member_;
};

std::vector<rt::ObjectType> letter_for_word_types();

}  // namespace cards
