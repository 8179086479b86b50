#include "cards/card_sets.h"
#include "cards/letter_for_word_card.h"

namespace cards {

namespace {
struct Row {
    const char* type;
    const char* word_sound;
};

// One member per letter, a to z in row order.
std::vector<LetterForWordMember> letter_members(std::initializer_list<Row> rows, bool stops_all) {
    std::vector<LetterForWordMember> out;
    char letter = 'a';
    for (const Row& row : rows) {
        out.push_back({letter++, row.type, row.word_sound, stops_all, card_picture(row.type)});
    }
    return out;
}
}  // namespace

const std::vector<LetterForWordMember>& phonics_word_cards() {
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_phonics_apple", "snd_apple"},
            {"obj_phonics_ball", "snd_ball"},
            {"obj_phonics_cat", "snd_cat"},
            {"obj_phonics_dog", "snd_Dog"},
            {"obj_phonics_elephant", "snd_elephant"},
            {"obj_phonics_fan", "snd_fan"},
            {"obj_phonics_goat", "snd_goat"},
            {"obj_phonics_hen", "snd_hen"},
            {"obj_phonics_ice_cream", "snd_ice_cream"},
            {"obj_phonics_jug", "snd_jug"},
            {"obj_phonics_kite", "snd_kite"},
            {"obj_phonics_lion", "snd_lion"},
            {"obj_phonics_monkey", "snd_monkey"},
            {"obj_phonics_nest", "snd_nest"},
            {"obj_phonics_owl", "snd_owl"},
            {"obj_phonics_parrot", "snd_parrot"},
            {"obj_phonics_quill", "snd_quill"},
            {"obj_phonics_rabbit", "snd_rabbit"},
            {"obj_phonics_strawberry", "snd_Strawberry"},
            {"obj_phonics_tiger", "snd_tiger"},
            {"obj_phonics_umbrella", "snd_umbrella"},
            {"obj_phonics_van", "snd_van"},
            {"obj_phonics_watch", "snd_watch"},
            {"obj_phonics_xylophone", "snd_xylophone"},
            {"obj_phonics_yacht", "snd_yacht"},
            {"obj_phonics_zebra", "snd_zebra"},
        },
        true);
    return set;
}

const std::vector<LetterForWordMember>& a_for_cards() {
    static const std::vector<LetterForWordMember> set = letter_members(
        {
            {"obj_a_for_apple", "snd_apple"},
            {"obj_b_for_banana", "snd_banana"},
            {"obj_c_for_carrot", "snd_carrot"},
            {"obj_d_for_dragon_fruit", "snd_dragon_fruit"},
            {"obj_e_for_eggplant", "snd_egg_plant"},
            {"obj_f_for_figs", "snd_figs"},
            {"obj_g_for_grapes", "snd_grapes"},
            {"obj_h_for_honeydew", "snd_honeydew"},
            {"obj_i_for_indian_parsley", "snd_indian_parsley"},
            {"obj_j_for_jackfruit", "snd_jack_fruit"},
            {"obj_k_for_kiwi", "snd_kiwi"},
            {"obj_l_for_lemon", "snd_Lemon"},
            {"obj_m_for_mushrooms", "snd_mushroom"},
            {"obj_n_for_nectorine", "snd_nectarine"},
            {"obj_o_for_orange", "snd_orange"},
            {"obj_p_for_pumpkin", "snd_Pumpkin"},
            {"obj_q_for_quince", "snd_quince"},
            {"obj_r_for_radish", "snd_radish"},
            {"obj_s_for_strawberry", "snd_Strawberry"},
            {"obj_t_for_tomato", "snd_tomato"},
            {"obj_u_for_ugli_fruit", "snd_ugly_fruit"},
            {"obj_v_for_vanilla", "snd_vanilla_beans"},
            {"obj_w_for_wattermelon", "snd_watermelon"},
            {"obj_x_for_Ximenia", "snd_ximenia"},
            {"obj_y_for_yam", "snd_yam"},
            {"obj_z_for_Zucchini", "snd_zucchini"},
        },
        false);
    return set;
}

}  // namespace cards
