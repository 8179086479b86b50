#include <array>
#include <string>
#include <string_view>

#include "cards/grow_in_tile.h"
#include "cards/letter_for_word_card.h"
#include "cards/number_chains.h"
#include "cards/shape_example.h"
#include "rooms/activity_rooms.h"
#include "rooms/room_layout.h"

namespace rooms {

namespace {

using cards::NumberChain;

// As in the other card rooms: the paging buttons at mid-height by the side edges and the
// backdrop, whose origin is its top left corner, behind everything.
constexpr double centre_x = 960;
constexpr double previous_x = 150;
constexpr double next_x = 1770;
constexpr double pager_y = 560;
constexpr double backdrop_depth = 1000;

// A numeral is set digit by digit, each digit a frame of one picture.
constexpr double numeral_y = 540;
constexpr double learning_digit_width = 380;
constexpr double tracing_digit_width = 460;
constexpr double tracing_y = 580;

// Spelling: the number grows into its card at the top, the word's letters below it, one
// row per word.
constexpr double spelling_card_y = 250;
constexpr double one_row_y = 720;
constexpr std::array<double, 2> two_rows_y{600, 830};
constexpr double tile_pitch = 192;  // at target scale 1

// The tracing crayon draws in front of the dotted outline and behind the buttons.
constexpr double outline_depth = 50;
constexpr double crayon_depth = 10;

rt::Placement at(const std::string& type, double x, double y) {
    return {.type = type, .x = x, .y = y};
}

rt::Placement picture(const std::string& name, double x, double y, double depth, int frame = 0) {
    return {.type = "obj_picture", .x = x, .y = y, .depth = depth, .frame = frame, .picture = name};
}

rt::RoomDef room_with_backdrop(std::string name, const char* backdrop) {
    return {.name = std::move(name),
            .placements = {{.type = "hide_banner"}, picture(backdrop, 0, 0, backdrop_depth)}};
}

struct Pager {
    const char* previous;
    const char* next;
};
constexpr Pager numbers_pager{"obj_numbers_previous_btn", "obj_numbers_next_btn"};
constexpr Pager spelling_pager{"obj_num_spell_previous", "obj_num_spell_next"};
constexpr Pager shapes_pager{"obj_shapes_learn_previous", "obj_shapes_learn_next"};

// The paging buttons of room `index` of a chain of `count` rooms: none back from the first
// room, none on from the last.
void add_pager(rt::RoomDef& room, const Pager& pager, int index, int count) {
    if (index > 0) room.placements.push_back(at(pager.previous, previous_x, pager_y));
    if (index + 1 < count) room.placements.push_back(at(pager.next, next_x, pager_y));
}

// The digits of n, centred on x.
void add_numeral(rt::RoomDef& room, int n, const char* digits, double width, double y,
                 double depth) {
    const std::string text = std::to_string(n);
    const double left = centre_x - width * static_cast<double>(text.size() - 1) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        room.placements.push_back(
            picture(digits, left + width * static_cast<double>(i), y, depth, text[i] - '0'));
    }
}

std::vector<rt::RoomDef> number_learning_rooms() {
    const NumberChain& chain = cards::number_learning_chain;
    std::vector<rt::RoomDef> rooms;
    for (int n = chain.first; n <= chain.last; ++n) {
        // The room voice is the whole backdrop: a tap anywhere says the number again.
        rt::RoomDef room{.name = chain.room(n),
                         .placements = {{.type = "hide_banner"},
                                        {.type = "obj_numbers_learn_bg",
                                         .x = centre_x,
                                         .y = 540,
                                         .depth = backdrop_depth}}};
        add_numeral(room, n, "spr_numerals", learning_digit_width, numeral_y, 0);
        add_pager(room, numbers_pager, n - chain.first, chain.last - chain.first + 1);
        room.placements.push_back(close_button("obj_Numbers_close"));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// The number's words, each spelled by one letter tile per letter.
std::vector<std::string> words_of(int n) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : cards::number_words(n) + " ") {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The grow-in tiles in the order they grow: the number, then the letters left to right.
std::vector<rt::RoomDef> number_spelling_rooms() {
    const NumberChain& chain = cards::number_spelling_chain;
    std::vector<rt::RoomDef> rooms;
    for (int n = chain.first; n <= chain.last; ++n) {
        rt::RoomDef room = room_with_backdrop(chain.room(n), "spr_bg_numbers");
        room.placements.push_back(
            {.type = "obj_num_spelling_mask", .x = centre_x, .y = spelling_card_y, .depth = 1});
        room.placements.push_back({.type = "obj_num_spelling_audio",
                                   .x = centre_x,
                                   .y = spelling_card_y,
                                   .picture = "spr_spell_number_" + std::to_string(n)});
        const std::vector<std::string> words = words_of(n);
        const double pitch = tile_pitch * cards::spelling_target_scale(room.name);
        for (std::size_t w = 0; w < words.size(); ++w) {
            const double y = words.size() == 1 ? one_row_y : two_rows_y[w];
            const double left = centre_x - pitch * static_cast<double>(words[w].size() - 1) / 2;
            for (std::size_t i = 0; i < words[w].size(); ++i) {
                room.placements.push_back(at(std::string("obj_num_spell_") + words[w][i],
                                             left + pitch * static_cast<double>(i), y));
            }
        }
        add_pager(room, spelling_pager, n - chain.first, chain.last - chain.first + 1);
        room.placements.push_back(close_button("obj_Numbers_close"));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// A tracing room: the announcer, the dotted outline, the crayon, the pager and the back
// button.
rt::RoomDef tracing_room(std::string name, const std::string& announcer, const char* back) {
    rt::RoomDef room = room_with_backdrop(std::move(name), "spr_bg_tracing");
    room.placements.push_back(at(announcer, centre_x, tracing_y));
    room.placements.push_back({.type = "obj_tracing_crayon", .depth = crayon_depth});
    room.placements.push_back(back_button(back));
    return room;
}

std::vector<rt::RoomDef> number_tracing_rooms() {
    const NumberChain& chain = cards::number_tracing_chain;
    std::vector<rt::RoomDef> rooms;
    for (int n = chain.first; n <= chain.last; ++n) {
        rt::RoomDef room =
            tracing_room(chain.room(n), "obj_numbers_tracing_audio", "obj_numbers_tracing_back");
        add_numeral(room, n, "spr_trace_digits", tracing_digit_width, tracing_y, outline_depth);
        add_pager(room, numbers_pager, n - chain.first, chain.last - chain.first + 1);
        rooms.push_back(std::move(room));
    }
    return rooms;
}

std::vector<rt::RoomDef> letter_tracing_rooms() {
    std::vector<rt::RoomDef> rooms;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        rt::RoomDef room =
            tracing_room(std::string("rm_tracing_alpha_") + letter,
                         std::string("obj_tracing_capital_") + letter, "obj_alphabet_tracing_back");
        room.placements.push_back(
            picture(std::string("spr_trace_letter_") + letter, centre_x, tracing_y, outline_depth));
        add_pager(room, numbers_pager, letter - 'a', 26);
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// The a-for cards, one to a room from rm_a_for to rm_z_for, each in the middle.
constexpr double card_y = 560;

std::vector<rt::RoomDef> a_for_rooms() {
    std::vector<rt::RoomDef> rooms;
    const auto& cards = cards::a_for_cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        rt::RoomDef room =
            room_with_backdrop(std::string("rm_") + cards[i].letter + "_for", "spr_bg_fruits");
        room.placements.push_back(at(cards[i].name, centre_x, card_y));
        add_pager(room, numbers_pager, static_cast<int>(i), static_cast<int>(cards.size()));
        room.placements.push_back(close_button("obj_FV_close"));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// The shape and its things come at run time; the rooms hold the controller and the panel.
constexpr double panel_y = 700;

std::vector<rt::RoomDef> shape_example_rooms() {
    std::vector<rt::RoomDef> rooms;
    const auto& table = cards::shape_example_members();
    for (std::size_t i = 0; i < table.size(); ++i) {
        rt::RoomDef room = room_with_backdrop(table[i].room, "spr_bg_shapes");
        room.placements.push_back(at("obj_shapes_example_bg_front", centre_x, panel_y));
        room.placements.push_back(at("obj_shapes_example_ctrl", centre_x, panel_y));
        add_pager(room, shapes_pager, static_cast<int>(i), static_cast<int>(table.size()));
        room.placements.push_back(close_button("obj_shapes_close"));
        rooms.push_back(std::move(room));
    }
    return rooms;
}

struct Chain {
    std::string_view entry;
    std::vector<rt::RoomDef> (*rooms)();
};

constexpr std::array<Chain, 6> chains{{
    {"rm_numbers_01", number_learning_rooms},
    {"rm_spellings_01", number_spelling_rooms},
    {"rm_tracing_num_0", number_tracing_rooms},
    {"rm_tracing_alpha_a", letter_tracing_rooms},
    {"rm_a_for", a_for_rooms},
    {"rm_shapes_example_01", shape_example_rooms},
}};

// Beside the phonics letter card, on the right half of the room.
constexpr double phonics_word_x = 1360;

}  // namespace

std::vector<rt::RoomDef> number_and_word_rooms(const char* entry) {
    for (const Chain& c : chains) {
        if (c.entry == entry) {
            return c.rooms();
        }
    }
    return {};
}

std::optional<rt::Placement> phonics_word_card(char letter) {
    for (const cards::LetterForWordMember& card : cards::phonics_word_cards()) {
        if (card.letter == letter) {
            return at(card.name, phonics_word_x, card_y);
        }
    }
    return std::nullopt;
}

}  // namespace rooms
