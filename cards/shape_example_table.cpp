#include <stdexcept>

#include "cards/card_sets.h"
#include "cards/shape_example.h"

namespace cards {

namespace {
// The three places of the things, and the rhombus's two.
constexpr double left = 480;
constexpr double middle = 960;
constexpr double right = 1400;
constexpr double rhombus_left = 672;
constexpr double rhombus_right = 1248;

const CardMember& thing(std::string_view name) {
    for (const CardMember& m : example_things()) {
        if (m.name == name) return m;
    }
    throw std::logic_error("no example thing " + std::string(name));
}
}  // namespace

// The triangle's sign board talks like every other thing, with the one sign board word.
const std::vector<CardMember>& example_things() {
    static const std::vector<CardMember> things = members(
        {
            {"obj_sha_exam_alarm", "snd_alarm"},
            {"obj_sha_exam_sun", "snd_sun"},
            {"obj_sha_exam_wheel", "snd_wheel"},
            {"obj_sha_exam_balloon", "snd_balloon"},
            {"obj_sha_exam_lollipop", "snd_lollipop"},
            {"obj_sha_exam_strawberry", "snd_Strawberry"},
            {"obj_sha_exam_egg", "snd_egg"},
            {"obj_sha_exam_race_track", "snd_racetrack"},
            {"obj_sha_exam_rugby_ball", "snd_rugby_ball"},
            {"obj_sha_exam_bus", "snd_bus"},
            {"obj_sha_exam_mobile", "snd_mobile"},
            {"obj_sha_exam_tv", "snd_tv"},
            {"obj_sha_exam_clock", "snd_clock"},
            {"obj_sha_exam_dice", "snd_dice"},
            {"obj_sha_exam_window", "snd_window"},
            {"obj_sha_exam_kite", "snd_kite"},
            {"obj_sha_exam_rhombus_sign_board", "snd_signboard"},
            {"obj_sha_exam_christmas_star", "snd_christmas_star"},
            {"obj_sha_exam_magic_wand", "snd_magic_wand"},
            {"obj_sha_exam_star_fish", "snd_Starfish"},
            {"obj_sha_exam_hanger", "snd_hanger"},
            {"obj_sha_exam_sandwitch", "snd_sandwitch"},
            {"obj_sha_exam_sing_board", "snd_signboard"},
        },
        presets::growing_card);
    return things;
}

const std::vector<ShapeExampleMember>& shape_example_members() {
    static const std::vector<ShapeExampleMember> table{
        {"rm_shapes_example_01",
         "obj_sha_exam_circle",
         "snd_circle",
         {{&thing("obj_sha_exam_alarm"), left},
          {&thing("obj_sha_exam_sun"), middle},
          {&thing("obj_sha_exam_wheel"), right}}},
        {"rm_shapes_example_02",
         "obj_sha_exam_heart",
         "snd_heart",
         {{&thing("obj_sha_exam_balloon"), left},
          {&thing("obj_sha_exam_lollipop"), middle},
          {&thing("obj_sha_exam_strawberry"), right}}},
        {"rm_shapes_example_03",
         "obj_sha_exam_oval",
         "snd_oval",
         {{&thing("obj_sha_exam_egg"), left},
          {&thing("obj_sha_exam_race_track"), middle},
          {&thing("obj_sha_exam_rugby_ball"), right}}},
        {"rm_shapes_example_04",
         "obj_sha_exam_rectangle",
         "snd_rectangle",
         {{&thing("obj_sha_exam_bus"), left},
          {&thing("obj_sha_exam_mobile"), middle},
          {&thing("obj_sha_exam_tv"), right}}},
        {"rm_shapes_example_05",
         "obj_sha_exam_square",
         "snd_square",
         {{&thing("obj_sha_exam_clock"), left},
          {&thing("obj_sha_exam_dice"), middle},
          {&thing("obj_sha_exam_window"), right}}},
        {"rm_shapes_example_06",
         "obj_sha_exam_rhombus",
         "snd_rhombus",
         {{&thing("obj_sha_exam_kite"), rhombus_left},
          {&thing("obj_sha_exam_rhombus_sign_board"), rhombus_right}}},
        {"rm_shapes_example_07",
         "obj_sha_exam_star",
         "snd_star",
         {{&thing("obj_sha_exam_christmas_star"), left},
          {&thing("obj_sha_exam_magic_wand"), middle},
          {&thing("obj_sha_exam_star_fish"), right}}},
        {"rm_shapes_example_08",
         "obj_sha_exam_triangle",
         "snd_triangle",
         {{&thing("obj_sha_exam_hanger"), left},
          {&thing("obj_sha_exam_sandwitch"), middle},
          {&thing("obj_sha_exam_sing_board"), right}}},
    };
    return table;
}

}  // namespace cards
