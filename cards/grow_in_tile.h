#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/number_chains.h"
#include "kit/wiggle.h"
#include "runtime/instance.h"
#include "runtime/object_type.h"

namespace cards {

// obj_buttons, the grow-in sequencer. Every grow-in tile (an instance of obj_buttons or of
// a child type) starts at scale 0 and grows to the room's target scale once every tile
// placed before it has reached it, one tile at a time; each tile runs this for itself and
// changes only its own scales. A tile says its voice, if it has one, when its width first
// passes 0.4.
class GrowInTile : public rt::Instance {
public:
    static constexpr double growth = 0.015;
    static constexpr double voice_width = 0.4;

    void on_create() override;
    void on_step() override;

protected:
    // What the tile says as it grows in, at priority 1; obj_buttons itself says nothing.
    virtual std::optional<std::string> voice() const { return std::nullopt; }
    double target() const { return s_; }

private:
    void sequencer_step();
    void voice_step();

    bool run_ = true;
    int v_ = 0;  // the watched tile, counting from 0 in placement order
    double s_ = 1;
    // Set once the tile has reached full size: from then on only its wiggle moves it, so a
    // press in its last frames of growing cannot keep it below full size for ever.
    bool grown_ = false;
    bool sound_played_ = false;
};

// obj_num_spelling_audio: says the room's number as it grows in.
class SpellingNumberTile final : public GrowInTile {
protected:
    std::optional<std::string> voice() const override;
};

struct LetterTileMember {
    std::string name;
    std::string sound;
    std::string picture;
};

// obj_num_spell_a to obj_num_spell_z.
const std::vector<LetterTileMember>& letter_tile_members();

// A letter tile says its letter as it grows in, and again with a wiggle of two cycles
// around the target scale whenever it is pressed while not wiggling.
class LetterTile final : public GrowInTile {
public:
    static constexpr int wiggles = 2;

    explicit LetterTile(const LetterTileMember& member) : member_(member) {}

    void on_create() override;
    void on_step() override;
    void on_press() override;

    bool wiggling() const { return wiggle_; }

protected:
    std::optional<std::string> voice() const override { return member_.sound; }

private:
    const LetterTileMember& member_;
    bool wiggle_ = false;
    kit::Wiggle shape_{wiggles};
};

// obj_buttons, obj_num_spelling_audio and the 26 letter tiles.
std::vector<rt::ObjectType> grow_in_tile_types();

}  // namespace cards
