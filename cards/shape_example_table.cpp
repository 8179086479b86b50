#include <stdexcept>

#include "cards/shape_example.h"
#include "kit/cards/card_sets.h"

namespace cards {

namespace {
// The three places of the things, and the rhombus's two.
constexpr double left = 480;
constexpr double middle = 960;
constexpr double right = 1400;
constexpr double rhombus_left = 672;
constexpr double rhombus_right = 1248;

// The shape stands large on a white card above its name, in the colour of its shape
// learning card.
rt::Picture shape_card(const char* type, const char* colour) {
    const std::string shape = std::string(type).substr(std::string("obj_sha_exam_").size());
    const CardLook look{420, 420, "draw:card:FFFFFF", named_thing.name_band};
    return {card_picture(type),
            look.width,
            look.height,
            look.width / 2.0,
            look.height / 2.0,
            1,
            named_on_card(look, "draw:" + shape + ":" + colour,
                          name_label(look.name_band, shown_name(shape)))};
}

const CardMember& thing(std::string_view name) {
    for (const CardMember& m : example_things()) {
        if (m.name == name) return m;
    }
    throw std::logic_error("no example thing " + std::string(name));
}
}  // namespace

// The triangle's sign board talks like every other thing, with the one sign board word. Each
// thing stands on a small white card of its own, above its name.
const std::vector<CardMember>& example_things() {
    static const std::vector<CardMember> things = members(
        {
            {"obj_sha_exam_alarm", "snd_alarm", "alarm clock", "emoji:23f0"},
            {"obj_sha_exam_sun", "snd_sun", "sun", "emoji:1f31e"},
            {"obj_sha_exam_wheel", "snd_wheel", "wheel", "draw:thing_wheel"},
            {"obj_sha_exam_balloon", "snd_balloon", "balloon", "emoji:1f388"},
            {"obj_sha_exam_lollipop", "snd_lollipop", "lollipop", "emoji:1f36d"},
            {"obj_sha_exam_strawberry", "snd_Strawberry", "strawberry", "emoji:1f353"},
            {"obj_sha_exam_egg", "snd_egg", "egg", "emoji:1f95a"},
            {"obj_sha_exam_race_track", "snd_racetrack", "race track", "draw:thing_race_track"},
            {"obj_sha_exam_rugby_ball", "snd_rugby_ball", "rugby ball", "emoji:1f3c9"},
            {"obj_sha_exam_bus", "snd_bus", "bus", "emoji:1f68c"},
            {"obj_sha_exam_mobile", "snd_mobile", "mobile phone", "emoji:1f4f1"},
            {"obj_sha_exam_tv", "snd_tv", "tee vee", "emoji:1f4fa", "TV"},
            {"obj_sha_exam_clock", "snd_clock", "clock", "draw:thing_square_clock"},
            {"obj_sha_exam_dice", "snd_dice", "dice", "emoji:1f3b2"},
            {"obj_sha_exam_window", "snd_window", "window", "emoji:1fa9f"},
            {"obj_sha_exam_kite", "snd_kite", "kite", "emoji:1fa81"},
            {"obj_sha_exam_rhombus_sign_board", "snd_signboard", "sign board",
             "draw:thing_diamond_sign"},
            {"obj_sha_exam_christmas_star", "snd_christmas_star", "christmas star", "emoji:1f31f"},
            {"obj_sha_exam_magic_wand", "snd_magic_wand", "magic wand", "emoji:1fa84"},
            {"obj_sha_exam_star_fish", "snd_Starfish", "starfish", "draw:starfish:FF7043:FFCCBC"},
            {"obj_sha_exam_hanger", "snd_hanger", "hanger", "draw:thing_hanger"},
            {"obj_sha_exam_sandwitch", "snd_sandwitch", "sandwich", "draw:thing_sandwich"},
            {"obj_sha_exam_sing_board", "snd_signboard", "sign board", "draw:thing_warning_sign"},
        },
        presets::growing_card, named_thing);
    return things;
}

const std::vector<ShapeExampleMember>& shape_example_members() {
    static const std::vector<ShapeExampleMember> table{
        {"rm_shapes_example_01",
         "obj_sha_exam_circle",
         "snd_circle",
         "circle",
         shape_card("obj_sha_exam_circle", "E53935"),
         {{&thing("obj_sha_exam_alarm"), left},
          {&thing("obj_sha_exam_sun"), middle},
          {&thing("obj_sha_exam_wheel"), right}}},
        {"rm_shapes_example_02",
         "obj_sha_exam_heart",
         "snd_heart",
         "heart",
         shape_card("obj_sha_exam_heart", "EC407A"),
         {{&thing("obj_sha_exam_balloon"), left},
          {&thing("obj_sha_exam_lollipop"), middle},
          {&thing("obj_sha_exam_strawberry"), right}}},
        {"rm_shapes_example_03",
         "obj_sha_exam_oval",
         "snd_oval",
         "oval",
         shape_card("obj_sha_exam_oval", "FB8C00"),
         {{&thing("obj_sha_exam_egg"), left},
          {&thing("obj_sha_exam_race_track"), middle},
          {&thing("obj_sha_exam_rugby_ball"), right}}},
        {"rm_shapes_example_04",
         "obj_sha_exam_rectangle",
         "snd_rectangle",
         "rectangle",
         shape_card("obj_sha_exam_rectangle", "1E88E5"),
         {{&thing("obj_sha_exam_bus"), left},
          {&thing("obj_sha_exam_mobile"), middle},
          {&thing("obj_sha_exam_tv"), right}}},
        {"rm_shapes_example_05",
         "obj_sha_exam_square",
         "snd_square",
         "square",
         shape_card("obj_sha_exam_square", "43A047"),
         {{&thing("obj_sha_exam_clock"), left},
          {&thing("obj_sha_exam_dice"), middle},
          {&thing("obj_sha_exam_window"), right}}},
        {"rm_shapes_example_06",
         "obj_sha_exam_rhombus",
         "snd_rhombus",
         "rhombus",
         shape_card("obj_sha_exam_rhombus", "8E24AA"),
         {{&thing("obj_sha_exam_kite"), rhombus_left},
          {&thing("obj_sha_exam_rhombus_sign_board"), rhombus_right}}},
        {"rm_shapes_example_07",
         "obj_sha_exam_star",
         "snd_star",
         "star",
         shape_card("obj_sha_exam_star", "FFB300"),
         {{&thing("obj_sha_exam_christmas_star"), left},
          {&thing("obj_sha_exam_magic_wand"), middle},
          {&thing("obj_sha_exam_star_fish"), right}}},
        {"rm_shapes_example_08",
         "obj_sha_exam_triangle",
         "snd_triangle",
         "triangle",
         shape_card("obj_sha_exam_triangle", "FDD835"),
         {{&thing("obj_sha_exam_hanger"), left},
          {&thing("obj_sha_exam_sandwitch"), middle},
          {&thing("obj_sha_exam_sing_board"), right}}},
    };
    return table;
}

}  // namespace cards
