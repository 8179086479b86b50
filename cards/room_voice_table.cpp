#include "cards/card_names.h"
#include "cards/room_voice.h"
#include "kit/cards/card_sets.h"

namespace cards {

// The learning voice is the room's background: a tap anywhere says the number again. The
// spelling voice is the card the number grows into; the tracing announcers are unseen.
const std::vector<RoomVoiceMember>& room_voice_members() {
    static const std::vector<RoomVoiceMember> members = [] {
        std::vector<RoomVoiceMember> out{
            {obj_numbers_learn_bg, "spr_numbers_learn_bg", 10, 0, true, true,
             &number_learning_chain},
            {obj_num_spelling_mask, "spr_num_spelling_mask", 10, 1, false, true,
             &number_spelling_chain},
            {obj_numbers_tracing_audio, "", 15, 0, false, false, &number_tracing_chain},
        };
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            out.push_back({letter_tracing_announcer(letter), "", 15, 0, false, false, nullptr,
                           kit::cards::letter_sound(letter)});
        }
        return out;
    }();
    return members;
}

}  // namespace cards
