#include "kit/cards/card_sets.h"
#include "kit/cards/number_words.h"
#include "kit/room_layout.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// Each tile shows its number large, in the number's colour as on its button, on a warm
// cream card.
const std::vector<cards::CardMember>& number_tiles() {
    static const std::vector<cards::CardMember> tiles = [] {
        const PatternVariant& numbers = pattern_variants().front();
        std::vector<cards::CardMember> out;
        for (int n = numbers.first_item; n <= numbers.last_item; ++n) {
            const std::string name = numbers.card(n);
            const std::string art =
                rooms::sized_text(rooms::widest_number_to_99, std::to_string(n), numbers.colour(n));
            out.push_back(
                {name,
                 numbers.voice(n),
                 cards::number_words(n),
                 cards::word_frames,
                 &cards::presets::tap_only_card,
                 {cards::card_picture(name), tile_size, tile_size, tile_size / 2.0, tile_size / 2.0,
                  1, cards::on_card("draw:card:FFF8E1", art, tile_size, tile_size)}});
        }
        return out;
    }();
    return tiles;
}

}  // namespace tapgames
