/*
 * Builds the list of pictures for the number, tracing, letter-for-word and shape example rooms.
 * Each entry pairs a name, size, origin and frame count with a recipe string that says what to
 * draw; nothing is drawn here. One helper per activity appends to a shared vector, so the order of
 * the calls decides the order of the list and nothing else. Recipes are joined from small parts:
 * "&" stacks layers, "|" separates frames, and an "@" prefix gives a layer its area on the card.
 * The rooms find pictures by name, so a name changed here must change there too.
 */
#include <array>
#include <cctype>
#include <string>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {

rt::Picture centred(const std::string& name, int width, int height, int frames,
                    const std::string& recipe) {
    // Dividing by 2.0 keeps the half pixel of an odd size: a width of 45 gives an origin of 22.5,
    // where integer division would give 22.
    return {name, width, height, width / 2.0, height / 2.0, frames, recipe};
}

// A whole-room backdrop, a soft wash from its top colour to its bottom one; its origin is
// the top left corner, as the other card rooms' backdrops have.
rt::Picture backdrop(const std::string& name, const std::string& colours) {
    return {name, 1920, 1080, 0, 0, 1, "draw:backdrop:" + colours};
}

// Each digit and each letter keeps one bright colour wherever it stands.
constexpr std::array<const char*, 6> glyph_colours{"E53935", "1E88E5", "43A047",
                                                   "FB8C00", "8E24AA", "00897B"};
const char* colour_of(int index) {
    // The 6 must match the length of glyph_colours, or the index could run past its end. Colours
    // repeat every six: the letter i has index 8, and 8 % 6 = 2 gives 43A047, the same as c.
    return glyph_colours[static_cast<std::size_t>(index) % 6];
}

// The dotted outline that the finger follows; the crayon's red shows well over its grey.
constexpr const char* outline = "90A4AE";

// The digits 0 to 9 as frames of one picture, each frame made by `frame(d)`.
template <class Frame>
std::string digit_frames(Frame frame) {
    std::string recipe;
    for (int d = 0; d <= 9; ++d) {
        // The bar goes before each frame but the first, so ten digits give nine bars and no empty
        // frame at either end. `frame` has to return a std::string, as two plain C strings can't
        // be joined with +. Digit order matters: the rooms use the digit itself as the frame
        // number.
        recipe += (d > 0 ? "|" : "") + frame(d);
    }
    return recipe;
}

void add_number_learning(std::vector<rt::Picture>& out) {
    // Unlike backdrop(), the origin here is the centre, 960,540, which is the point where the
    // number learning rooms place obj_numbers_learn_bg.
    out.push_back(centred("spr_numbers_learn_bg", 1920, 1080, 1, "draw:backdrop:FFF8E1:FFE0B2"));
    out.push_back(centred("spr_numerals", 400, 600, 10, digit_frames([](int d) {
                              return "bold:" + std::to_string(d) + ":" + colour_of(d);
                          })));
}

void add_number_spelling(std::vector<rt::Picture>& out) {
    out.push_back(backdrop("spr_bg_numbers", "E3F2FD:BBDEFB"));
    out.push_back(centred("spr_num_spelling_mask", 640, 380, 1, "draw:card:FFFFFF"));
    for (int n = 1; n <= 100; ++n) {
        // At 520 by 300 the number fits inside the 640 by 380 mask with 60 to spare at each side
        // and 40 above and below, as the spelling rooms centre both on one point.
        out.push_back(centred("spr_spell_number_" + std::to_string(n), 520, 300, 1,
                              "bold:" + std::to_string(n) + ":1E88E5"));
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // A tile 180 wide leaves a gap of 12 at the rooms' pitch of 192, both at scale 1.
        out.push_back(centred(
            std::string("spr_num_spell_") + letter, 180, 180, 1,
            std::string("draw:card:") + colour_of(letter - 'a') + "&bold:" + letter + ":FFFFFF"));
    }
}

void add_tracing(std::vector<rt::Picture>& out) {
    out.push_back(backdrop("spr_bg_tracing", "F1F8E9:DCEDC8"));
    out.push_back(centred("spr_trace_digits", 520, 640, 10, digit_frames([](int d) {
                              return "draw:dotted_" + std::to_string(d) + ":" + outline;
                          })));
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // The name keeps the small letter, which the tracing rooms use to look it up, while the
        // outline drawn is the capital: spr_trace_letter_a draws dotted_A.
        const char capital = static_cast<char>(std::toupper(letter));
        out.push_back(centred(std::string("spr_trace_letter_") + letter, 900, 640, 1,
                              std::string("draw:dotted_") + capital + ":" + outline));
    }
}

// What a word looks like: an emoji where Noto has the thing, else a drawing (the card sets'
// own where they draw the thing, so that one word looks alike everywhere), else its word set
// large on the card (a labelled card, never an empty one).
struct Art {
    // The name is a key and may be spelled differently from the word shown: spr_n_for_nectorine is
    // captioned "nectarine". Correct a spelling in `word`, not here.
    const char* picture;
    const char* word;
    const char* art;  // an emoji's code points or a drawing "draw:NAME"; nullptr: none fits
};

constexpr const char* ink = "37474F";

// `area` is put in front unchanged, so it must bring its own closing colon. With "@90,50,380,350:"
// the apple becomes "@90,50,380,350:emoji:1f34e", and the fan "@90,50,380,350:draw:thing_fan".
std::string art_layer(const Art& a, const std::string& area) {
    if (a.art == nullptr) return area + "bold:" + a.word + ":" + ink;
    const std::string art(a.art);
    return area + (art.starts_with("draw:") ? art : "emoji:" + art);
}

// The phonics word cards stand beside the letter card: the thing over its word.
constexpr std::array<Art, 26> phonics_words{{
    {"spr_phonics_apple", "apple", "1f34e"},
    {"spr_phonics_ball", "ball", "26bd"},
    {"spr_phonics_cat", "cat", "1f408"},
    {"spr_phonics_dog", "dog", "1f415"},
    {"spr_phonics_elephant", "elephant", "1f418"},
    {"spr_phonics_fan", "fan", "draw:thing_fan"},
    {"spr_phonics_goat", "goat", "1f410"},
    {"spr_phonics_hen", "hen", "1f414"},
    {"spr_phonics_ice_cream", "ice cream", "1f368"},
    {"spr_phonics_jug", "jug", "1f3fa"},
    {"spr_phonics_kite", "kite", "1fa81"},
    {"spr_phonics_lion", "lion", "1f981"},
    {"spr_phonics_monkey", "monkey", "1f412"},
    {"spr_phonics_nest", "nest", "draw:thing_nest"},
    {"spr_phonics_owl", "owl", "1f989"},
    {"spr_phonics_parrot", "parrot", "1f99c"},
    {"spr_phonics_quill", "quill", "1fab6"},
    {"spr_phonics_rabbit", "rabbit", "1f407"},
    {"spr_phonics_strawberry", "strawberry", "1f353"},
    {"spr_phonics_tiger", "tiger", "1f405"},
    {"spr_phonics_umbrella", "umbrella", "2602"},
    {"spr_phonics_van", "van", "1f690"},
    {"spr_phonics_watch", "watch", "231a"},
    {"spr_phonics_xylophone", "xylophone", "draw:thing_xylophone"},
    {"spr_phonics_yacht", "yacht", "26f5"},
    {"spr_phonics_zebra", "zebra", "1f993"},
}};

// The a-for cards stand alone: the letter above the thing, the word below it.
constexpr std::array<Art, 26> a_for_words{{
    {"spr_a_for_apple", "apple", "1f34e"},
    {"spr_b_for_banana", "banana", "1f34c"},
    {"spr_c_for_carrot", "carrot", "1f955"},
    {"spr_d_for_dragon_fruit", "dragon fruit", "draw:dragon_fruit:E91E63:8BC34A"},
    {"spr_e_for_eggplant", "eggplant", "1f346"},
    {"spr_f_for_figs", "figs", "draw:fig:6A1B9A:9C4DCC"},
    {"spr_g_for_grapes", "grapes", "1f347"},
    {"spr_h_for_honeydew", "honeydew", "1f348"},
    {"spr_i_for_indian_parsley", "indian parsley", "1f33f"},
    {"spr_j_for_jackfruit", "jackfruit", "draw:thing_jackfruit"},
    {"spr_k_for_kiwi", "kiwi", "1f95d"},
    {"spr_l_for_lemon", "lemon", "1f34b"},
    {"spr_m_for_mushrooms", "mushrooms", "1f344"},
    {"spr_n_for_nectorine", "nectarine", "1f351"},
    {"spr_o_for_orange", "orange", "1f34a"},
    {"spr_p_for_pumpkin", "pumpkin", "1f383"},
    {"spr_q_for_quince", "quince", "1f350"},
    {"spr_r_for_radish", "radish", "draw:root:EC407A:4CAF50"},
    {"spr_s_for_strawberry", "strawberry", "1f353"},
    {"spr_t_for_tomato", "tomato", "1f345"},
    {"spr_u_for_ugli_fruit", "ugli fruit", "draw:thing_ugli_fruit"},
    {"spr_v_for_vanilla", "vanilla", "draw:thing_vanilla"},
    {"spr_w_for_wattermelon", "watermelon", "1f349"},
    {"spr_x_for_Ximenia", "ximenia", "draw:thing_ximenia"},
    {"spr_y_for_yam", "yam", "1f360"},
    {"spr_z_for_Zucchini", "zucchini", "1f952"},
}};

void add_letter_for_word(std::vector<rt::Picture>& out) {
    for (const Art& a : phonics_words) {
        // The areas are centred on the 560 card: 90 + 380 + 90 for the thing and 60 + 440 + 60 for
        // the word. The thing ends at 50 + 350 = 400, just above the word at 410.
        out.push_back(centred(a.picture, 560, 560, 1,
                              std::string("draw:card:FFFFFF&") + art_layer(a, "@90,50,380,350:") +
                                  "&@60,410,440,100:bold:" + a.word + ":" + ink));
    }
    for (std::size_t i = 0; i < a_for_words.size(); ++i) {
        const Art& a = a_for_words[i];
        // The letter comes from the position in the table, not from the picture's name, so
        // a_for_words must stay in order from a to z with one row per letter. Row 13 gives n, in
        // colour 13 % 6 = 1.
        const char letter = static_cast<char>('a' + i);
        // The braces make a string of these two characters, such as "Aa". Round brackets would
        // pick the count-and-character constructor and give 65 copies of 'a'.
        const std::string pair{static_cast<char>(std::toupper(letter)), letter};
        out.push_back(centred(a.picture, 640, 700, 1,
                              std::string("draw:card:FFFFFF&@70,50,500,140:bold:") + pair + ":" +
                                  colour_of(static_cast<int>(i)) + "&" +
                                  art_layer(a, "@120,190,400,340:") +
                                  "&@70,540,500,110:bold:" + a.word + ":" + ink));
    }
}

// The shapes in the colours of the shape learning cards, and the things that have them.
struct ExampleShape {
    // Serves twice, as the end of the picture's name and as the drawing's name: "circle" gives
    // spr_sha_exam_circle and draw:circle:E53935. It must therefore not repeat the ending of a
    // name in example_things.
    const char* name;
    const char* colour;
};
constexpr std::array<ExampleShape, 8> example_shapes{{
    {"circle", "E53935"},
    {"heart", "EC407A"},
    {"oval", "FB8C00"},
    {"rectangle", "1E88E5"},
    {"square", "43A047"},
    {"rhombus", "8E24AA"},
    {"star", "FFB300"},
    {"triangle", "FDD835"},
}};

constexpr std::array<Art, 23> example_things{{
    {"spr_sha_exam_alarm", "alarm clock", "23f0"},
    {"spr_sha_exam_sun", "sun", "1f31e"},
    {"spr_sha_exam_wheel", "wheel", "draw:thing_wheel"},
    {"spr_sha_exam_balloon", "balloon", "1f388"},
    {"spr_sha_exam_lollipop", "lollipop", "1f36d"},
    {"spr_sha_exam_strawberry", "strawberry", "1f353"},
    {"spr_sha_exam_egg", "egg", "1f95a"},
    {"spr_sha_exam_race_track", "race track", "draw:thing_race_track"},
    {"spr_sha_exam_rugby_ball", "rugby ball", "1f3c9"},
    {"spr_sha_exam_bus", "bus", "1f68c"},
    {"spr_sha_exam_mobile", "mobile", "1f4f1"},
    {"spr_sha_exam_tv", "TV", "1f4fa"},
    {"spr_sha_exam_clock", "clock", "draw:thing_square_clock"},
    {"spr_sha_exam_dice", "dice", "1f3b2"},
    {"spr_sha_exam_window", "window", "1fa9f"},
    {"spr_sha_exam_kite", "kite", "1fa81"},
    {"spr_sha_exam_rhombus_sign_board", "sign board", "draw:thing_diamond_sign"},
    {"spr_sha_exam_christmas_star", "christmas star", "1f31f"},
    {"spr_sha_exam_magic_wand", "magic wand", "1fa84"},
    {"spr_sha_exam_star_fish", "starfish", "draw:starfish:FF7043:FFCCBC"},
    {"spr_sha_exam_hanger", "hanger", "draw:thing_hanger"},
    {"spr_sha_exam_sandwitch", "sandwich", "1f96a"},
    {"spr_sha_exam_sing_board", "sign board", "26a0"},
}};

void add_shape_examples(std::vector<rt::Picture>& out) {
    out.push_back(centred("spr_shapes_example_bg_front", 1440, 520, 1, "draw:card:FFF8E1"));
    for (const ExampleShape& shape : example_shapes) {
        out.push_back(centred(std::string("spr_sha_exam_") + shape.name, 420, 420, 1,
                              std::string("draw:card:FFFFFF&@60,60,300,300:draw:") + shape.name +
                                  ":" + shape.colour));
    }
    // These cards carry no caption, so `word` is shown only for a row whose `art` is nullptr.
    for (const Art& a : example_things) {
        out.push_back(centred(a.picture, 400, 400, 1,
                              std::string("draw:card:FFFFFF&") + art_layer(a, "@50,50,300,300:")));
    }
}

}  // namespace

std::vector<rt::Picture> number_and_word_pictures() {
    std::vector<rt::Picture> out;
    add_number_learning(out);
    add_number_spelling(out);
    add_tracing(out);
    add_letter_for_word(out);
    add_shape_examples(out);
    return out;
}

}  // namespace rooms
