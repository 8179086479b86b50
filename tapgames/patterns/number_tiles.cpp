/*
 * Builds the number cards of the pattern puzzles, one for each item of the number variant, on the
 * first call and returns that same list afterwards. The names come from the variant's card(),
 * which the controller and the answer buttons also use to create cards, so the two stay in step.
 */
#include "kit/cards/card_sets.h"
#include "kit/cards/number_words.h"
#include "kit/room_layout.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// Each tile shows its number large, in the number's colour as on its button, on a warm
// cream card.
const std::vector<kit::cards::CardMember>& number_tiles() {
    static const std::vector<kit::cards::CardMember> tiles = [] {
        // The number variant must stay first in pattern_variants(), as nothing here checks
        // lettered.
        const PatternVariant& numbers = pattern_variants().front();
        std::vector<kit::cards::CardMember> out;
        for (int n = numbers.first_item; n <= numbers.last_item; ++n) {
            const std::string name = numbers.card(n);
            const std::string art =
                kit::sized_text(kit::widest_number_to_99, std::to_string(n), numbers.colour(n));
            // Half the size twice puts the origin in the middle of the tile.
            out.push_back({name,
                           numbers.voice(n),
                           kit::cards::number_words(n),
                           kit::cards::word_frames,
                           &kit::cards::presets::tap_only_card,
                           {kit::cards::card_picture(name), tile_size, tile_size, tile_size / 2.0,
                            tile_size / 2.0, 1,
                            kit::cards::on_card("draw:card:FFF8E1", art, tile_size, tile_size)}});
        }
        return out;
    }();
    return tiles;
}

}  // namespace tapgames
