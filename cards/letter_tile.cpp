/*
 * Builds the 26 letter tiles' data and adds a press wiggle to the grow-in behaviour. The table is
 * static because each tile keeps a reference to its member.
 */
#include "cards/card_names.h"
#include "cards/grow_in_tile.h"
#include "kit/cards/card_sets.h"
#include "runtime/world.h"

namespace cards {

const std::vector<LetterTileMember>& letter_tile_members() {
    static const std::vector<LetterTileMember> members = [] {
        std::vector<LetterTileMember> out;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            out.push_back({letter_tile_type(letter), kit::cards::letter_sound(letter),
                           std::string("spr_num_spell_") + letter});
        }
        return out;
    }();
    return members;
}

void LetterTile::on_create() {
    GrowInTile::on_create();
    wiggle_ = false;
}

void LetterTile::on_step() {
    // The base step comes first, so the wiggle works around the target scale just refreshed and
    // has the last say on the tile's size.
    GrowInTile::on_step();
    if (wiggle_ && shape_.step(*this, target())) {
        wiggle_ = false;
    }
}

void LetterTile::on_press() {
    // A press during a wiggle neither restarts it nor repeats the sound.
    if (wiggle_) {
        return;
    }
    wiggle_ = true;
    shape_.set_cycles(wiggles);
    game().play(member_.sound, 0);
}

}  // namespace cards
