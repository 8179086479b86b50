/*
 * Grows a room's tiles in one after another with no separate controller: each tile moves its own
 * index through the same list of instances and grows only while that index points at itself. What
 * it learns of the others it reads from their scales, so all must share one target, which comes
 * from the room's name.
 */
#include "cards/grow_in_tile.h"

#include <memory>

#include "cards/card_names.h"
#include "cards/number_chains.h"
#include "runtime/family.h"
#include "runtime/world.h"

namespace cards {

namespace {
constexpr const char* sequencer = "obj_buttons";
}  // namespace

void GrowInTile::on_create() {
    run_ = true;
    v_ = 0;
    xscale = 0;
    yscale = 0;
    sound_played_ = false;
}

void GrowInTile::on_step() {
    sequencer_step();
    voice_step();
}

void GrowInTile::sequencer_step() {
    // Refreshed even after the sequence has ended, since subclasses read it through target().
    s_ = spelling_target_scale(game().room_name());
    if (!run_) {
        return;
    }
    const rt::Instance* watched = game().nth(sequencer, v_);
    if (watched == nullptr) {
        return;
    }
    if (watched->xscale < s_) {
        if (watched == this && !grown_) {
            // The last step snaps to the target instead of overshooting: with target 1, 66 steps
            // reach about 0.99 and the 67th sets exactly 1, which the waiting tiles' comparison
            // needs.
            if (xscale + growth < s_) {
                xscale += growth;
                yscale += growth;
            } else {
                xscale = s_;
                yscale = s_;
                grown_ = true;
            }
        }
    } else if (v_ + 1 < game().count(sequencer)) {
        ++v_;
    } else {
        run_ = false;
    }
}

void GrowInTile::voice_step() {
    if (sound_played_ || xscale <= voice_width) {
        return;
    }
    // Set before the lookup, so a tile without a voice is asked only once.
    sound_played_ = true;
    if (const auto sound = voice()) {
        game().play(*sound, 1);
    }
}

std::optional<std::string> SpellingNumberTile::voice() const {
    return room_voice_sound(number_spelling_chain, game().room_name());
}

std::vector<rt::ObjectType> grow_in_tile_types() {
    std::vector<std::string> numbers;
    for (int n = number_spelling_chain.first; n <= number_spelling_chain.last; ++n) {
        numbers.push_back(kit::cards::number_sound(n));
    }
    std::vector<rt::ObjectType> types{
        rt::plain_type<GrowInTile>(sequencer),
        rt::plain_type<SpellingNumberTile>(obj_num_spelling_audio,
                                           {.parent = sequencer, .sounds = std::move(numbers)}),
    };
    for (rt::ObjectType& type :
         rt::family_types<LetterTile>(letter_tile_members(), [](const LetterTileMember& m) {
             return rt::ObjectType{.parent = sequencer, .picture = m.picture, .sounds = {m.sound}};
         })) {
        types.push_back(std::move(type));
    }
    return types;
}

}  // namespace cards
