#include <cctype>

#include "cards/letter_for_word_card.h"
#include "kit/cards/card_sets.h"
#include "kit/room_layout.h"

namespace cards {

namespace {

// A row: the type, its word's sound, the words the voice says, the word as the card shows
// it, and the thing's art (an emoji or a drawing; the card sets' own drawing where they
// draw the thing, so that one word looks alike everywhere).
struct Row {
    const char* type;
    const char* word_sound;
    const char* words;
    const char* label;
    const char* art;
};

// The word under the thing, one size for all the words of a set (the band of its lines).
constexpr int phonics_word_band = 62;
constexpr int a_for_word_band = 64;

std::string word_label(int band, const Row& row) {
    return "label:" + std::to_string(band) + ":" + row.label + ":" + rooms::dark_ink;
}

// The phonics word card stands beside the letter card: the thing over its word, filling
// the card.
rt::Picture phonics_picture(const Row& row, char) {
    return {card_picture(row.type),
            560,
            560,
            280,
            280,
            1,
            "draw:card:FFFFFF&" + in_area({30, 24, 500, 400}, row.art) + "&" +
                in_area({40, 436, 480, 84}, word_label(phonics_word_band, row))};
}

// The a-for card stands alone: the letter above the thing, the word below it.
rt::Picture a_for_picture(const Row& row, char letter) {
    const std::string pair{static_cast<char>(std::toupper(letter)), letter};
    return {card_picture(row.type),
            640,
            700,
            320,
            350,
            1,
            "draw:card:FFFFFF&@70,34,500,124:bold:" + pair + ":" +
                rooms::letter_colour(letter - 'a') + "&" + in_area({30, 150, 580, 424}, row.art) +
                "&" + in_area({50, 578, 540, 84}, word_label(a_for_word_band, row))};
}

// One member per letter, a to z in row order.
std::vector<LetterForWordMember> letter_members(std::initializer_list<Row> rows, bool stops_all,
                                                rt::Picture (*picture)(const Row&, char)) {
    std::vector<LetterForWordMember> out;
    char letter = 'a';
    for (const Row& row : rows) {
        out.push_back(
            {letter, row.type, row.word_sound, row.words, stops_all, picture(row, letter)});
        ++letter;
    }
    return out;
}

}  // namespace

const std::vector<LetterForWordMember>& phonics_word_cards() {
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_phonics_apple", "snd_apple", "apple", "apple", "emoji:1f34e"},
            {"obj_phonics_ball", "snd_ball", "ball", "ball", "emoji:26bd"},
            {"obj_phonics_cat", "snd_cat", "cat", "cat", "emoji:1f408"},
            {"obj_phonics_dog", "snd_Dog", "dog", "dog", "emoji:1f415"},
            {"obj_phonics_elephant", "snd_elephant", "elephant", "elephant", "emoji:1f418"},
            {"obj_phonics_fan", "snd_fan", "fan", "fan", "draw:thing_fan"},
            {"obj_phonics_goat", "snd_goat", "goat", "goat", "emoji:1f410"},
            {"obj_phonics_hen", "snd_hen", "hen", "hen", "draw:hen"},
            {"obj_phonics_ice_cream", "snd_ice_cream", "ice cream", "ice cream", "emoji:1f368"},
            {"obj_phonics_jug", "snd_jug", "jug", "jug", "emoji:1f3fa"},
            {"obj_phonics_kite", "snd_kite", "kite", "kite", "emoji:1fa81"},
            {"obj_phonics_lion", "snd_lion", "lion", "lion", "draw:lion"},
            {"obj_phonics_monkey", "snd_monkey", "monkey", "monkey", "emoji:1f412"},
            {"obj_phonics_nest", "snd_nest", "nest", "nest", "draw:thing_nest"},
            {"obj_phonics_owl", "snd_owl", "owl", "owl", "emoji:1f989"},
            {"obj_phonics_parrot", "snd_parrot", "parrot", "parrot", "emoji:1f99c"},
            {"obj_phonics_quill", "snd_quill", "quill", "quill", "emoji:1fab6"},
            {"obj_phonics_rabbit", "snd_rabbit", "rabbit", "rabbit", "emoji:1f407"},
            {"obj_phonics_strawberry", "snd_Strawberry", "strawberry", "strawberry", "emoji:1f353"},
            {"obj_phonics_tiger", "snd_tiger", "tiger", "tiger", "emoji:1f405"},
            {"obj_phonics_umbrella", "snd_umbrella", "umbrella", "umbrella", "emoji:2602"},
            {"obj_phonics_van", "snd_van", "van", "van", "emoji:1f690"},
            {"obj_phonics_watch", "snd_watch", "watch", "watch", "emoji:231a"},
            {"obj_phonics_xylophone", "snd_xylophone", "xylophone", "xylophone",
             "draw:thing_xylophone"},
            {"obj_phonics_yacht", "snd_yacht", "yacht", "yacht", "emoji:26f5"},
            {"obj_phonics_zebra", "snd_zebra", "zebra", "zebra", "draw:zebra"},
        },
        true, phonics_picture);
    return set;
}

const std::vector<LetterForWordMember>& a_for_cards() {
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_a_for_apple", "snd_apple", "apple", "apple", "emoji:1f34e"},
            {"obj_b_for_banana", "snd_banana", "banana", "banana", "emoji:1f34c"},
            {"obj_c_for_carrot", "snd_carrot", "carrot", "carrot", "emoji:1f955"},
            {"obj_d_for_dragon_fruit", "snd_dragon_fruit", "dragon fruit", "dragon fruit",
             "draw:dragon_fruit:E91E63:8BC34A"},
            {"obj_e_for_eggplant", "snd_egg_plant", "eggplant", "eggplant", "emoji:1f346"},
            {"obj_f_for_figs", "snd_figs", "figs", "figs", "draw:fig:6A1B9A:9C4DCC"},
            {"obj_g_for_grapes", "snd_grapes", "grapes", "grapes", "emoji:1f347"},
            {"obj_h_for_honeydew", "snd_honeydew", "honeydew", "honeydew", "emoji:1f348"},
            {"obj_i_for_indian_parsley", "snd_indian_parsley", "indian parsley", "indian parsley",
             "emoji:1f33f"},
            {"obj_j_for_jackfruit", "snd_jack_fruit", "jackfruit", "jackfruit",
             "draw:thing_jackfruit"},
            {"obj_k_for_kiwi", "snd_kiwi", "kiwi", "kiwi", "emoji:1f95d"},
            {"obj_l_for_lemon", "snd_Lemon", "lemon", "lemon", "emoji:1f34b"},
            {"obj_m_for_mushrooms", "snd_mushroom", "mushroom", "mushrooms",
             "draw:mushroom:A1785C:F3E5D0"},
            {"obj_n_for_nectorine", "snd_nectarine", "nectarine", "nectarine", nectarine_art},
            {"obj_o_for_orange", "snd_orange", "orange", "orange", "emoji:1f34a"},
            {"obj_p_for_pumpkin", "snd_Pumpkin", "pumpkin", "pumpkin",
             "draw:pumpkin:FB8C00:558B2F"},
            {"obj_q_for_quince", "snd_quince", "quince", "quince", "draw:quince:FBC02D:7CB342"},
            {"obj_r_for_radish", "snd_radish", "radish", "radish", "draw:root:EC407A:4CAF50"},
            {"obj_s_for_strawberry", "snd_Strawberry", "strawberry", "strawberry", "emoji:1f353"},
            {"obj_t_for_tomato", "snd_tomato", "tomato", "tomato", "emoji:1f345"},
            {"obj_u_for_ugli_fruit", "snd_ugly_fruit", "ugli fruit", "ugli fruit",
             "draw:thing_ugli_fruit"},
            {"obj_v_for_vanilla", "snd_vanilla_beans", "vanilla beans", "vanilla",
             "draw:thing_vanilla"},
            {"obj_w_for_wattermelon", "snd_watermelon", "watermelon", "watermelon", "emoji:1f349"},
            {"obj_x_for_Ximenia", "snd_ximenia", "zy meenia", "ximenia", "draw:thing_ximenia"},
            {"obj_y_for_yam", "snd_yam", "yam", "yam", "emoji:1f360"},
            {"obj_z_for_Zucchini", "snd_zucchini", "zucchini", "zucchini",
             "draw:zucchini:1F4A1F:8F9A3A"},
        },
        false, a_for_picture);
    return set;
}

}  // namespace cards
