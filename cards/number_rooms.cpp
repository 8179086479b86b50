#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/card_names.h"
#include "cards/counting_things.h"
#include "cards/grow_in_tile.h"
#include "cards/letter_for_word_card.h"
#include "cards/number_chains.h"
#include "cards/parts.h"
#include "cards/shape_example.h"
#include "cards/tracing_guides.h"
#include "kit/append.h"
#include "kit/room_kit.h"

namespace cards {

namespace {

using kit::at;
using kit::centre_x;
using kit::picture;

// A numeral of number learning is set digit by digit, each digit a frame of one picture.
constexpr double numeral_y = 540;
constexpr double learning_digit_width = 380;
constexpr double tracing_y = 580;

// Spelling: the number grows into its card at the top, the word's letters below it, one
// row per word, and a word too long for one row between the paging buttons in two (its
// first half the longer: "seven", "teen").
constexpr double spelling_card_y = 250;
constexpr double one_row_y = 720;
constexpr std::array<double, 2> two_rows_y{600, 830};
constexpr double tile_pitch = 192;  // at target scale 1
constexpr double tile_size = 180;   // at target scale 1
// Where the tiles may stand: clear of the paging buttons (160 wide) by a margin.
constexpr double row_left = kit::previous_x + 80 + 20;
constexpr double row_right = kit::next_x - 80 - 20;

// The tracing crayon draws in front of the dotted outline and behind the buttons.
constexpr double outline_depth = 50;
constexpr double crayon_depth = 10;

// The digits of n, centred on x, at the scale.
void add_numeral(rt::RoomDef& room, int n, double x = centre_x, double scale = 1) {
    const std::string text = std::to_string(n);
    const double pitch = learning_digit_width * scale;
    const double left = x - pitch * static_cast<double>(text.size() - 1) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        rt::Placement digit = picture("spr_numerals", left + pitch * static_cast<double>(i),
                                      numeral_y, 0, text[i] - '0');
        digit.xscale = digit.yscale = scale;
        room.placements.push_back(digit);
    }
}

// Number learning up to 20: the numeral on the left half, and as many things to count on
// the right, in rows of five, the first ten apart from the next; clear of the paging buttons.
constexpr double counting_numeral_x = 560;
constexpr double counting_numeral_scale = 0.8;

void add_things_to_count(rt::RoomDef& room, int n) {
    const std::string& thing = counting_things()[static_cast<std::size_t>(n - 1)].picture;
    const CountGrid grid = count_grid(n);
    const double height = (grid.rows - 1) * grid.cell + (grid.rows > 2 ? count_ten_gap : 0);
    for (int k = 0; k < n; ++k) {
        const int row = k / grid.columns;
        const double x = grid.centre_x + (k % grid.columns - (grid.columns - 1) / 2.0) * grid.cell;
        const double y = numeral_y - height / 2 + row * grid.cell + (row >= 2 ? count_ten_gap : 0);
        room.placements.push_back(picture(thing, x, y, 0));
    }
}

// A chain of rooms, one per number of a number chain.
kit::Chain number_chain(const NumberChain& chain, const char* backdrop, const kit::Pager& pager) {
    return {.count = chain.last - chain.first + 1,
            .room_name = [&chain](int i) { return chain.room(chain.first + i); },
            .backdrop = backdrop,
            .pager = pager};
}

// The room voice is the whole backdrop: a tap anywhere says the number again.
std::vector<rt::RoomDef> number_learning_rooms() {
    const NumberChain& chain = number_learning_chain;
    return kit::build_chain(
        number_chain(chain, nullptr, kit::numbers_pager), [&](int i, rt::RoomDef& room) {
            room.placements.push_back({.type = obj_numbers_learn_bg,
                                       .x = centre_x,
                                       .y = kit::centre_y,
                                       .depth = kit::backdrop_depth});
            const int n = chain.first + i;
            if (n <= counted_up_to) {
                add_numeral(room, n, counting_numeral_x, counting_numeral_scale);
                add_things_to_count(room, n);
            } else {
                add_numeral(room, n);
            }
        });
}

// The number's words, each spelled by one letter tile per letter.
std::vector<std::string> words_of(int n) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : kit::cards::number_words(n) + " ") {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The rows of letters of n's words at the target scale: a word to a row, a word too long for
// one row in two.
std::vector<std::string> spelling_rows(int n, double scale) {
    const int fits =
        static_cast<int>((row_right - row_left - tile_size * scale) / (tile_pitch * scale)) + 1;
    std::vector<std::string> rows;
    for (const std::string& word : words_of(n)) {
        if (static_cast<int>(word.size()) <= fits) {
            rows.push_back(word);
        } else {
            const std::size_t half = (word.size() + 1) / 2;
            rows.push_back(word.substr(0, half));
            rows.push_back(word.substr(half));
        }
    }
    if (rows.size() > two_rows_y.size()) {
        throw std::logic_error("the words of " + std::to_string(n) + " take more than two rows");
    }
    return rows;
}

// The grow-in tiles in the order they grow: the number, then the letters left to right,
// row by row.
std::vector<rt::RoomDef> number_spelling_rooms() {
    const NumberChain& chain = number_spelling_chain;
    return kit::build_chain(
        number_chain(chain, "spr_bg_numbers", kit::spelling_pager), [&](int i, rt::RoomDef& room) {
            const int n = chain.first + i;
            room.placements.push_back(
                {.type = obj_num_spelling_mask, .x = centre_x, .y = spelling_card_y, .depth = 1});
            room.placements.push_back({.type = obj_num_spelling_audio,
                                       .x = centre_x,
                                       .y = spelling_card_y,
                                       .picture = "spr_spell_number_" + std::to_string(n)});
            const double scale = spelling_target_scale(room.name);
            const std::vector<std::string> rows = spelling_rows(n, scale);
            const double pitch = tile_pitch * scale;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const double y = rows.size() == 1 ? one_row_y : two_rows_y[r];
                const double left = centre_x - pitch * static_cast<double>(rows[r].size() - 1) / 2;
                for (std::size_t k = 0; k < rows[r].size(); ++k) {
                    room.placements.push_back(
                        at(letter_tile_type(rows[r][k]), left + pitch * static_cast<double>(k), y));
                }
            }
        });
}

// A tracing room: the announcer, the crayon and the dotted outline.
void add_tracing(rt::RoomDef& room, const std::string& announcer) {
    room.placements.push_back(at(announcer, centre_x, tracing_y));
    room.placements.push_back({.type = obj_tracing_crayon, .depth = crayon_depth});
}

std::vector<rt::RoomDef> number_tracing_rooms() {
    const NumberChain& chain = number_tracing_chain;
    return kit::build_chain(
        number_chain(chain, "spr_bg_tracing", kit::numbers_pager), [&](int i, rt::RoomDef& room) {
            add_tracing(room, obj_numbers_tracing_audio);
            const TracingGuide guide = tracing_guide(chain.first + i);
            room.placements.push_back(
                picture(guide.picture, centre_x, tracing_y, outline_depth, guide.frame));
        });
}

std::vector<rt::RoomDef> letter_tracing_rooms() {
    const kit::Chain chain{
        .count = 26,
        .room_name = [](int i) { return kit::lettered_room("rm_tracing_alpha_", i); },
        .backdrop = "spr_bg_tracing",
        .pager = kit::numbers_pager};
    return kit::build_chain(chain, [](int i, rt::RoomDef& room) {
        const char letter = static_cast<char>('a' + i);
        add_tracing(room, letter_tracing_announcer(letter));
        room.placements.push_back(
            picture(std::string("spr_trace_letter_") + letter, centre_x, tracing_y, outline_depth));
    });
}

// The a-for cards, one to a room from rm_a_for to rm_z_for, each in the middle.
constexpr double card_y = 560;

std::vector<rt::RoomDef> a_for_rooms() {
    const auto& cards = a_for_cards();
    const kit::Chain chain{.count = static_cast<int>(cards.size()),
                           .room_name =
                               [&cards](int i) {
                                   return std::string("rm_") +
                                          cards[static_cast<std::size_t>(i)].letter + "_for";
                               },
                           .backdrop = "spr_bg_fruits",
                           .pager = kit::numbers_pager};
    return kit::build_chain(chain, [&cards](int i, rt::RoomDef& room) {
        room.placements.push_back(at(cards[static_cast<std::size_t>(i)].name, centre_x, card_y));
    });
}

// The shape and its things come at run time; the rooms hold the controller and the panel.
constexpr double panel_y = 700;

std::vector<rt::RoomDef> shape_example_rooms() {
    const auto& table = shape_example_members();
    const kit::Chain chain{
        .count = static_cast<int>(table.size()),
        .room_name = [&table](int i) { return table[static_cast<std::size_t>(i)].room; },
        .backdrop = "spr_bg_shapes",
        .pager = kit::shapes_pager};
    return kit::build_chain(chain, [](int, rt::RoomDef& room) {
        room.placements.push_back(at(obj_shapes_example_bg_front, centre_x, panel_y));
        room.placements.push_back(at(obj_shapes_example_ctrl, centre_x, panel_y));
    });
}

}  // namespace

std::vector<rt::RoomDef> NumberParts::rooms() {
    std::vector<rt::RoomDef> all;
    for (const auto chain : {number_learning_rooms, number_spelling_rooms, number_tracing_rooms,
                             letter_tracing_rooms, a_for_rooms, shape_example_rooms}) {
        kit::append(all, chain());
    }
    return all;
}

}  // namespace cards
