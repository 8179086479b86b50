/*
 * Builds the two tables of letter-for-word cards, one row of type and thing per card. A shared
 * builder gives each row its letter by position, copies the thing's sound and words, and calls the
 * set's own picture function to compose the drawing recipe. Each table is built on first use and
 * then kept, so the references that cards hold to its members stay valid.
 */
#include <cctype>

#include "cards/letter_for_word_card.h"
#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace cards {

using namespace kit::things;

namespace {

// A row: the type and its thing, whose word the card says and shows, as the thing's name is
// written unless the card writes it otherwise.
struct Row {
    // Also the source of the picture's name, through card_picture.
    const char* type;
    // A reference, so a row must name a Thing that outlives the building of the table; the member
    // made from it keeps its own strings.
    const kit::things::Thing& thing;
    // Null means the thing's written name is used. It changes only the drawn word: the mushroom
    // row shows "mushrooms", while its voice and words still come from the thing.
    const char* label = nullptr;
};

// The word under the thing, one size for all the words of a set (the band of its lines).
constexpr int phonics_word_band = 62;
constexpr int a_for_word_band = 64;

// The band comes before the word in the recipe: the mushroom row in the a-for set gives
// "label:64:mushrooms:" followed by the ink colour.
std::string word_label(int band, const Row& row) {
    const char* word = row.label != nullptr ? row.label : kit::things::written(row.thing);
    return "label:" + std::to_string(band) + ":" + word + ":" + kit::dark_ink;
}

// The phonics word card stands beside the letter card: the thing over its word, filling
// the card.
rt::Picture phonics_picture(const Row& row, char) {
    // The origin 280, 280 is the middle of the 560 square. The areas are centred across it, as 30
    // + 500 + 30 and 40 + 480 + 40 show, and the word's area starts at 436, below the thing's end
    // at 424.
    return {kit::cards::card_picture(row.type),
            560,
            560,
            280,
            280,
            1,
            "draw:card:FFFFFF&" + kit::cards::in_area({30, 24, 500, 400}, row.thing.art) + "&" +
                kit::cards::in_area({40, 436, 480, 84}, word_label(phonics_word_band, row))};
}

// The a-for card stands alone: the letter above the thing, the word below it.
rt::Picture a_for_picture(const Row& row, char letter) {
    // Capital and small letter together, such as "Aa" for 'a'.
    const std::string pair{static_cast<char>(std::toupper(letter)), letter};
    // The origin is again the middle, half of 640 by 700. The letter pair takes its colour by its
    // place in the alphabet, 0 for 'a' to 25 for 'z'.
    return {kit::cards::card_picture(row.type),
            640,
            700,
            320,
            350,
            1,
            "draw:card:FFFFFF&@70,34,500,124:bold:" + pair + ":" +
                kit::letter_colour(letter - 'a') + "&" +
                kit::cards::in_area({30, 150, 580, 424}, row.thing.art) + "&" +
                kit::cards::in_area({50, 578, 540, 84}, word_label(a_for_word_band, row))};
}

// One member per letter, a to z in row order.
std::vector<LetterForWordMember> letter_members(std::initializer_list<Row> rows, bool stops_all,
                                                rt::Picture (*picture)(const Row&, char)) {
    std::vector<LetterForWordMember> out;
    // The letter comes from the row's position alone, not from its type name or its thing, so a
    // row inserted, dropped or moved shifts the letter of those after it.
    char letter = 'a';
    for (const Row& row : rows) {
        out.push_back(
            {letter, row.type, row.thing.sound, row.thing.words, stops_all, picture(row, letter)});
        ++letter;
    }
    return out;
}

}  // namespace

const std::vector<LetterForWordMember>& phonics_word_cards() {
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_phonics_apple", apple},
            {"obj_phonics_ball", ball},
            {"obj_phonics_cat", cat},
            {"obj_phonics_dog", dog},
            {"obj_phonics_elephant", elephant},
            {"obj_phonics_fan", fan},
            {"obj_phonics_goat", goat},
            {"obj_phonics_hen", hen},
            {"obj_phonics_ice_cream", ice_cream},
            {"obj_phonics_jug", jug},
            {"obj_phonics_kite", kite},
            {"obj_phonics_lion", lion},
            {"obj_phonics_monkey", monkey},
            {"obj_phonics_nest", nest},
            {"obj_phonics_owl", owl},
            {"obj_phonics_parrot", parrot},
            {"obj_phonics_quill", quill},
            {"obj_phonics_rabbit", rabbit},
            {"obj_phonics_strawberry", strawberry},
            {"obj_phonics_tiger", tiger},
            {"obj_phonics_umbrella", umbrella},
            {"obj_phonics_van", van},
            {"obj_phonics_watch", watch},
            {"obj_phonics_xylophone", xylophone},
            {"obj_phonics_yacht", yacht},
            {"obj_phonics_zebra", zebra},
        },
        true, phonics_picture);
    return set;
}

const std::vector<LetterForWordMember>& a_for_cards() {
    // The order here also sets the a-for rooms: their chain takes its length from this table and
    // names each room by the member's letter, so the first row gives "rm_a_for".
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_a_for_apple", apple},
            {"obj_b_for_banana", banana},
            {"obj_c_for_carrot", carrot},
            {"obj_d_for_dragon_fruit", dragon_fruit},
            {"obj_e_for_eggplant", eggplant},
            {"obj_f_for_figs", figs},
            {"obj_g_for_grapes", grapes},
            {"obj_h_for_honeydew", honeydew},
            {"obj_i_for_indian_parsley", indian_parsley},
            {"obj_j_for_jackfruit", jackfruit},
            {"obj_k_for_kiwi", kiwi},
            {"obj_l_for_lemon", lemon},
            {"obj_m_for_mushrooms", mushroom, "mushrooms"},
            {"obj_n_for_nectorine", nectarine},
            {"obj_o_for_orange", orange_fruit},
            {"obj_p_for_pumpkin", pumpkin},
            {"obj_q_for_quince", quince},
            {"obj_r_for_radish", radish},
            {"obj_s_for_strawberry", strawberry},
            {"obj_t_for_tomato", tomato},
            {"obj_u_for_ugli_fruit", ugli_fruit},
            {"obj_v_for_vanilla", vanilla},
            {"obj_w_for_wattermelon", watermelon},
            {"obj_x_for_Ximenia", ximenia},
            {"obj_y_for_yam", yam},
            {"obj_z_for_Zucchini", zucchini},
        },
        false, a_for_picture);
    return set;
}

}  // namespace cards
