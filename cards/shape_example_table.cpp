/*
 * Holds the data of the shape example rooms: the things as growing cards, and one row per room
 * that ties a shape card to its things and their places. Both tables are built on first use and
 * then stay fixed. The shape rows point into the list of things instead of copying from it, so
 * building them builds that list first. Names are the keys throughout: a thing is found by its
 * type name, and a shape's drawing, colour and label come from the end of its card's type name.
 */
#include <stdexcept>

#include "cards/shape_example.h"
#include "kit/cards/card_sets.h"
#include "kit/cards/shape_colours.h"

namespace cards {

using namespace kit::things;

namespace {
// The three places of the things, and the rhombus's two.
constexpr double left = 480;
constexpr double middle = 960;
constexpr double right = 1400;
// Two things stand evenly about the middle: 960 - 288 = 672 and 960 + 288 = 1248.
constexpr double rhombus_left = 672;
constexpr double rhombus_right = 1248;

// The shape stands large on a white card above its name, in its own colour.
rt::Picture shape_card(const char* type) {
    // Cuts off the 13 characters of the prefix, so obj_sha_exam_circle gives circle. The type must
    // start with that prefix, because the rest picks the drawing, the colour and the shown name.
    const std::string shape = std::string(type).substr(std::string("obj_sha_exam_").size());
    const kit::cards::CardLook look{420, 420, "draw:card:FFFFFF",
                                    kit::cards::named_thing.name_band};
    // The origin is the centre of the card, 210 and 210 for a side of 420, so the position at
    // which the controller creates the card is its middle.
    return {kit::cards::card_picture(type),
            look.width,
            look.height,
            look.width / 2.0,
            look.height / 2.0,
            1,
            kit::cards::named_on_card(
                look, "draw:" + shape + ":" + kit::cards::shape_colour(shape),
                kit::cards::name_label(look.name_band, kit::cards::shown_name(shape)))};
}

// Gives a reference into the static list, not a copy, because ExampleThing keeps the address of
// the card.
const kit::cards::CardMember& thing(std::string_view name) {
    for (const kit::cards::CardMember& m : example_things()) {
        if (m.name == name) return m;
    }
    // A name that is missing from the list throws while the shape table is being built, so a
    // misspelt row shows at the first use of the table and never becomes a null card.
    throw std::logic_error("no example thing " + std::string(name));
}
}  // namespace

// The triangle's sign board talks like every other thing, with the one sign board word. Each
// thing stands on a small white card of its own, above its name.
const std::vector<kit::cards::CardMember>& example_things() {
    // This list must not call thing() or shape_example_members() while it is built, since both
    // come back here and would enter the same initialisation again.
    static const std::vector<kit::cards::CardMember> set = kit::cards::thing_members(
        {
            {"obj_sha_exam_alarm", alarm_clock},
            {"obj_sha_exam_sun", sun},
            {"obj_sha_exam_wheel", wheel},
            {"obj_sha_exam_balloon", balloon},
            {"obj_sha_exam_lollipop", lollipop},
            {"obj_sha_exam_strawberry", strawberry},
            {"obj_sha_exam_egg", egg},
            {"obj_sha_exam_race_track", race_track},
            {"obj_sha_exam_rugby_ball", rugby_ball},
            {"obj_sha_exam_bus", bus},
            {"obj_sha_exam_mobile", mobile_phone},
            {"obj_sha_exam_tv", tv},
            {"obj_sha_exam_clock", square_clock},
            {"obj_sha_exam_dice", dice},
            {"obj_sha_exam_window", window},
            {"obj_sha_exam_kite", kite},
            {"obj_sha_exam_rhombus_sign_board", diamond_sign},
            {"obj_sha_exam_christmas_star", christmas_star},
            {"obj_sha_exam_magic_wand", magic_wand},
            {"obj_sha_exam_star_fish", starfish},
            {"obj_sha_exam_hanger", hanger},
            {"obj_sha_exam_sandwitch", sandwich},
            {"obj_sha_exam_sing_board", warning_sign},
        },
        kit::cards::presets::growing_card, kit::cards::named_thing);
    return set;
}

// Each row gives the room, the card's type, its sound, the spoken words, the picture and the
// things. The room must be spelt exactly as the room is named, as the controller compares the two
// as strings. The order of the things is the order in which they appear, here from left to right.
const std::vector<ShapeExampleMember>& shape_example_members() {
    static const std::vector<ShapeExampleMember> table{
        {"rm_shapes_example_01",
         "obj_sha_exam_circle",
         "snd_circle",
         "circle",
         shape_card("obj_sha_exam_circle"),
         {{&thing("obj_sha_exam_alarm"), left},
          {&thing("obj_sha_exam_sun"), middle},
          {&thing("obj_sha_exam_wheel"), right}}},
        {"rm_shapes_example_02",
         "obj_sha_exam_heart",
         "snd_heart",
         "heart",
         shape_card("obj_sha_exam_heart"),
         {{&thing("obj_sha_exam_balloon"), left},
          {&thing("obj_sha_exam_lollipop"), middle},
          {&thing("obj_sha_exam_strawberry"), right}}},
        {"rm_shapes_example_03",
         "obj_sha_exam_oval",
         "snd_oval",
         "oval",
         shape_card("obj_sha_exam_oval"),
         {{&thing("obj_sha_exam_egg"), left},
          {&thing("obj_sha_exam_race_track"), middle},
          {&thing("obj_sha_exam_rugby_ball"), right}}},
        {"rm_shapes_example_04",
         "obj_sha_exam_rectangle",
         "snd_rectangle",
         "rectangle",
         shape_card("obj_sha_exam_rectangle"),
         {{&thing("obj_sha_exam_bus"), left},
          {&thing("obj_sha_exam_mobile"), middle},
          {&thing("obj_sha_exam_tv"), right}}},
        {"rm_shapes_example_05",
         "obj_sha_exam_square",
         "snd_square",
         "square",
         shape_card("obj_sha_exam_square"),
         {{&thing("obj_sha_exam_clock"), left},
          {&thing("obj_sha_exam_dice"), middle},
          {&thing("obj_sha_exam_window"), right}}},
        {"rm_shapes_example_06",
         "obj_sha_exam_rhombus",
         "snd_rhombus",
         "rhombus",
         shape_card("obj_sha_exam_rhombus"),
         {{&thing("obj_sha_exam_kite"), rhombus_left},
          {&thing("obj_sha_exam_rhombus_sign_board"), rhombus_right}}},
        {"rm_shapes_example_07",
         "obj_sha_exam_star",
         "snd_star",
         "star",
         shape_card("obj_sha_exam_star"),
         {{&thing("obj_sha_exam_christmas_star"), left},
          {&thing("obj_sha_exam_magic_wand"), middle},
          {&thing("obj_sha_exam_star_fish"), right}}},
        {"rm_shapes_example_08",
         "obj_sha_exam_triangle",
         "snd_triangle",
         "triangle",
         shape_card("obj_sha_exam_triangle"),
         {{&thing("obj_sha_exam_hanger"), left},
          {&thing("obj_sha_exam_sandwitch"), middle},
          {&thing("obj_sha_exam_sing_board"), right}}},
    };
    return table;
}

}  // namespace cards
