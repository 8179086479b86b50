/*
 * Holds the settings in which the two sequence games differ and finds the puzzle that belongs to a
 * room. Code that works with a variant gets its object names, colours and rows through it, so
 * `lettered` is what decides how an item is spelled and coloured. A room name leads to its row by
 * way of the variant's prefix and table, and a name outside the chain leads to nullptr.
 */
#include <charconv>

#include "kit/cards/card_sets.h"
#include "kit/cards/number_words.h"
#include "kit/numbering.h"
#include "kit/room_layout.h"
#include "kit/shared_names.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

std::string PatternVariant::item_name(const std::string& prefix, int item) const {
    if (lettered) return prefix + static_cast<char>(item);
    return prefix + kit::two_digits(item);
}

const char* PatternVariant::colour(int item) const {
    // Letters count from 0 and numbers keep their own value, so 'b' and 1 both ask for colour 1.
    return kit::letter_colour(lettered ? item - 'a' : item);
}

const char* PatternVariant::ink(int item) const {
    return kit::letter_ink(lettered ? item - 'a' : item);
}

const std::vector<PatternVariant>& pattern_variants() {
    // The object types built from these entries keep references to them, so the vector must stay
    // alive and unchanged once it is made.
    static const std::vector<PatternVariant> variants{
        {.room_prefix = "rmsequence",
         .rows = number_pattern_rows,
         .controller = "obj_seq_ctrl_01",
         .close_button = kit::obj_Numbers_close,
         .question_mark = "obj_seq_questionmark",
         .question_mark_picture = "spr_seq_questionmark",
         .wall = "obj_wall",
         .upper_wall_y = 448,
         .lower_wall_y = 950,
         .next_room = {"obj_seq_nextroom", "rmsequence", 1, 100, 65},
         .first_item = 1,
         .last_item = 99,
         .lettered = false,
         .card_prefix = "obj_seq_",
         .button_prefix = "obj_seq_btn_",
         .voice_prefix = kit::cards::number_sound_stem},
        {.room_prefix = "rmalphasequence",
         .rows = alphabet_pattern_rows,
         .controller = "obj_alpha_seq_ctrl",
         .close_button = kit::obj_alphabet_close,
         .question_mark = "obj_alpha_seq_questionmark",
         .question_mark_picture = "spr_alpha_seq_questionmark",
         .wall = "obj_seq_wall",
         .upper_wall_y = 448,
         .lower_wall_y = 928,
         .next_room = {"obj_alpha_seq_nextroom", "rmalphasequence", 1, 40, 100},
         .first_item = 'a',
         .last_item = 'z',
         .lettered = true,
         .card_prefix = kit::cards::phonics_card_stem,
         .button_prefix = "obj_seq_balloon_",
         .voice_prefix = kit::cards::letter_sound_stem},
    };
    return variants;
}

// The room named by the prefix and k, k without leading zeros, has row k.
const PatternRow* row_of(const PatternVariant& variant, std::string_view room) {
    if (!room.starts_with(variant.room_prefix)) return nullptr;
    const std::string_view number = room.substr(variant.room_prefix.size());
    int k = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), k);
    const std::vector<PatternRow>& rows = variant.rows();
    // Parsing alone would take "07" as 7 and stop quietly at the b of "12b", hence the tests for a
    // leading zero and for the end. An empty or overflowing number comes back as an error, and a
    // negative one fails k < 1.
    if (error != std::errc{} || end != number.data() + number.size() || number.starts_with('0') ||
        k < 1 || k > static_cast<int>(rows.size())) {
        return nullptr;
    }
    // Rooms count from 1 and rows from 0: rmsequence5 gets rows[4].
    return &rows[static_cast<std::size_t>(k - 1)];
}

}  // namespace tapgames
