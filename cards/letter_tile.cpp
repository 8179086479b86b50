#include "cards/grow_in_tile.h"
#include "runtime/game.h"

namespace cards {

const std::vector<LetterTileMember>& letter_tile_members() {
    static const std::vector<LetterTileMember> members = [] {
        std::vector<LetterTileMember> out;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            out.push_back({std::string("obj_num_spell_") + letter,
                           std::string("snd_alpha_") + letter,
                           std::string("spr_num_spell_") + letter});
        }
        return out;
    }();
    return members;
}

void LetterTile::on_create() {
    GrowInTile::on_create();
    wiggle_ = false;
    wiggled_ = 0;
    dir_ = Phase::y;
}

void LetterTile::on_step() {
    GrowInTile::on_step();
    if (wiggle_) {
        wiggle_step();
    }
}

void LetterTile::on_press() {
    if (wiggle_) {
        return;
    }
    wiggle_ = true;
    wiggled_ = 0;
    game().play(member_.sound, 0);
}

double LetterTile::toward_target(double scale) const {
    const double s = target();
    if (scale > s) {
        return scale - spd > s ? scale - spd : s;
    }
    if (scale < s) {
        return scale + spd < s ? scale + spd : s;
    }
    return scale;
}

// Two cycles of stretching the height, returning, stretching the width and returning; in
// the frame in which the stretched side reaches its peak the other side holds still.
void LetterTile::wiggle_step() {
    const double s = target();
    if (wiggled_ >= wiggles) {
        xscale = toward_target(xscale);
        yscale = toward_target(yscale);
        if (xscale == s && yscale == s) {
            wiggle_ = false;
        }
        return;
    }
    switch (dir_) {
        case Phase::y:
            if (yscale + spd < s + range) {
                yscale += spd;
                xscale -= spd;
            } else {
                yscale = s + range;
                dir_ = Phase::n;
                dir_next_ = Phase::x;
            }
            break;
        case Phase::n:
            xscale = toward_target(xscale);
            yscale = toward_target(yscale);
            if (xscale == s && yscale == s) {
                dir_ = dir_next_;
            }
            break;
        case Phase::x:
            if (xscale + spd < s + range) {
                xscale += spd;
                yscale -= spd;
            } else {
                xscale = s + range;
                ++wiggled_;
                dir_ = Phase::n;
                dir_next_ = Phase::y;
            }
            break;
    }
}

}  // namespace cards
