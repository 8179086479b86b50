/*
 * The nested list in menus() is flattened once, on the first call of menu_table(), into rows that
 * carry their menu and box number. The other lookups work from those rows: menu_entry() and
 * menu_target() search them, menu_rooms() counts them per menu for menu_boxes(), and
 * way_back_types() gathers their ways back. A box's position in the list decides its number, and
 * that number picks both the room a tap opens and the picture frame drawn, so moving a box in the
 * list moves all of these together.
 */
#include "shell/menu_table.h"

#include <algorithm>

#include "kit/room_layout.h"
#include "shell/shell_names.h"

namespace shell {

namespace {

using kit::back_button;
using kit::close_button;

// A box of a menu, its place the row's.
struct Box {
    // `opens` and `label` are bare pointers. The table copies the first into a string but keeps
    // the second as it is, so a label must live for the whole run, as a string literal does.
    const char* opens;
    const char* label;
    BoxColour colour;
    Content content;
    rt::Placement way_back;
};
struct Menu {
    const char* room;
    std::vector<Box> boxes;
};

// The table copies these on its first call, so that call must not come from another file's static
// initialiser, which could run before they are set up.
const rt::Placement to_main = back_button(kit::obj_sub_menu_back_btn);
const rt::Placement to_numbers = close_button(kit::obj_Numbers_close);
const rt::Placement to_alphabet = close_button(kit::obj_alphabet_close);
const rt::Placement to_colours = close_button(kit::obj_colors_close);
const rt::Placement to_shapes = close_button(kit::obj_shapes_close);
const rt::Placement to_fruit_vegetables = close_button(kit::obj_FV_close);
const rt::Placement to_animals = close_button(kit::obj_animals_close);

// Builds a fresh list on each call, which lets the caller move parts out of it. The last field of
// a box belongs to the rooms it opens, not to the menu it stands in: the Numbers box of rm_main
// carries to_main, while the boxes inside rm_sub1 mostly carry to_numbers.
std::vector<Menu> menus() {
    return {
        {rm_main,
         {{rm_sub1, "Numbers", orange, one_two_three(), to_main},
          {rm_sub2, "Alphabet", blue, row({text("A", red), text("B", blue), text("C", green)}),
           to_main},
          {rm_sub3, "Colours", pink, row({emoji("1f3a8")}), to_main},
          {rm_sub4, "Shapes", purple,
           row({shape("circle", red), shape("square", blue), shape("triangle", green)}), to_main},
          {rm_sub5, "Fruit and veg", green, row({emoji("1f34e"), emoji("1f955")}), to_main},
          {rm_sub6, "Animals", orange, row({emoji("1f405"), emoji("1f418")}), to_main},
          {"rm_coloring_01", "Colouring", teal, row({emoji("1f58d"), emoji("1f58c")}), to_main},
          {"rm_transport_01", "Transport", indigo, row({emoji("1f697"), emoji("2708")}),
           close_button(kit::obj_transport_close)},
          {"rm_body_parts_01", "Body parts", red,
           row({emoji("1f441"), emoji("1f442"), emoji("270b")}), to_main},
          {"rm_seasons_01", "Seasons", blue,
           quarters({emoji("1f337"), emoji("2600"), emoji("2614"), emoji("26c4")}), to_main}}},
        {rm_sub1,
         {{"rm_numbers_01", "Numbers", orange, one_two_three(), to_numbers},
          {"rm_spellings_01", "Spelling", blue,
           row({text("1", red), tile("o", ink), tile("n", ink), tile("e", ink)}), to_numbers},
          {"rm_tracing_num_0", "Tracing", teal, row({traced("7"), pencil()}),
           back_button(kit::obj_numbers_tracing_back)},
          {"rm_Quiz_01", "Quiz", purple,
           row({question(), tile("2", red), tile("5", blue), tile("8", green)}), to_numbers},
          {"rmsequence1", "Sequence", pink,
           row({tile("1", red), tile("2", blue), tile("3", green), tile("?", ink)}), to_numbers},
          {"rmmaths1", "Maths", green, row({text("2", red), text("+", ink), text("3", blue)}),
           to_numbers},
          {"rmmatching1", "Matching", indigo, row({text("4", red), text("=", ink), traced("4")}),
           to_numbers},
          {"rm_balloon_numbers", "Balloons", red,
           row({emoji("1f388"), emoji("1f388"), emoji("1f388")}), to_numbers},
          {"rmorder1", "In order", orange,
           row({emoji("1f446"), text("1", red), text("2", blue), text("3", green)}), to_numbers}}},
        {rm_sub2,
         {{"rm_alphabet_a", "Capital letters", blue,
           row({text("A", red), text("B", blue), text("C", green)}), to_alphabet},
          {"rm_abc_small_a", "Small letters", orange,
           row({text("a", red), text("b", blue), text("c", green)}), to_alphabet},
          {"rm_tracing_alpha_a", "Tracing", teal, row({traced("A"), pencil()}),
           back_button(kit::obj_alphabet_tracing_back)},
          {"rm_phonics_a", "Phonics", green, row({text("A", red), emoji("1f34e")}), to_alphabet},
          {"rm_quiz_alpha_1", "Quiz", purple,
           row({question(), tile("M", red), tile("B", blue), tile("S", green)}), to_alphabet},
          {"rmalphasequence1", "Sequence", pink,
           row({tile("A", red), tile("B", blue), tile("C", green), tile("?", ink)}), to_alphabet}}},
        {rm_sub3,
         {{"rm_color_learn_01", "Colours", pink,
           row({shape("circle", red), shape("circle", "FDD835"), shape("circle", blue)}),
           to_colours},
          {"rm_color_exm_01", "Colour examples", orange,
           row({emoji("1f34e"), emoji("1f34c"), emoji("1f433")}), to_colours},
          {"rmfindcolor1", "Find the colour", blue, row({emoji("1f50d"), shape("circle", green)}),
           to_colours},
          {"rm_colors_quiz_01", "Quiz", purple,
           row({question(), on_tile(shape("circle", red)), on_tile(shape("circle", "FDD835")),
                on_tile(shape("circle", blue))}),
           to_colours}}},
        {rm_sub4,
         {{"rm_shapes_learn_01", "Shapes", purple,
           row({shape("circle", red), shape("square", blue), shape("triangle", green)}), to_shapes},
          {"rm_shapes_example_01", "Shapes around us", orange,
           row({emoji("1f31e"), emoji("1f3b2"), emoji("1fa81")}), to_shapes},
          {"rm_shapes_shadow_01", "Shadows", teal,
           row({shape("star", "FDD835"), shape("star", "455A64")}), to_shapes}}},
        {rm_sub5,
         {{"rm_learn_fruits_01", "Fruits", red,
           row({emoji("1f34e"), emoji("1f34c"), emoji("1f347")}), to_fruit_vegetables},
          {"rm_learn_01", "Vegetables", green,
           row({emoji("1f955"), emoji("1f966"), emoji("1f33d")}), to_fruit_vegetables},
          {"rm_a_for", "A for apple", orange, row({text("A", red), emoji("1f34e")}),
           to_fruit_vegetables},
          {"rm_FV_quiz_01", "Quiz", purple,
           row({question(), on_tile(emoji("1f34e")), on_tile(emoji("1f34c")),
                on_tile(emoji("1f955"))}),
           to_fruit_vegetables}}},
        {rm_sub6,
         {{"rm_bird_01", "Birds", blue, row({emoji("1f99c"), emoji("1f989")}), to_animals},
          {"rm_farm_01", "Farm", green, row({emoji("1f404"), emoji("1f413")}), to_animals},
          {"rm_insects_01", "Insects", pink, row({emoji("1f41e"), emoji("1f98b")}), to_animals},
          {"rm_pets_01", "Pets", orange, row({emoji("1f415"), emoji("1f408")}), to_animals},
          {"rm_sea_01", "Sea", teal, row({emoji("1f42c"), emoji("1f420")}), to_animals},
          {"rm_wild_01", "Wild", indigo, row({emoji("1f992"), emoji("1f418")}), to_animals}}},
    };
}

}  // namespace

const std::vector<MenuEntry>& menu_table() {
    // Built on the first call and never changed afterwards, so references and pointers to its rows
    // stay valid for the rest of the run.
    static const std::vector<MenuEntry> table = [] {
        std::vector<MenuEntry> rows;
        for (Menu& menu : menus()) {
            // Numbering starts again in each menu: the ten boxes of rm_main get 1 to 10, and the
            // eleventh row is box 1 of rm_sub1.
            int box = 0;
            for (Box& b : menu.boxes) {
                // The increment comes before the use, so the first box is 1. Content and way back
                // are moved out, which is harmless because the list is a temporary of this loop.
                rows.push_back({menu.room, ++box, b.opens, b.label, b.colour, std::move(b.content),
                                std::move(b.way_back)});
            }
        }
        return rows;
    }();
    return table;
}

// Goes by the room a box opens, not the menu it stands in: "rm_farm_01" finds box 2 of rm_sub6,
// and rm_main finds nothing. If two boxes opened the same room, the earlier row would win.
const MenuEntry* menu_entry(std::string_view room) {
    for (const MenuEntry& e : menu_table()) {
        if (e.opens == room) return &e;
    }
    return nullptr;
}

// For example, box 3 of rm_sub4 gives "rm_shapes_shadow_01". Box 0 matches no row, since numbering
// starts at 1.
std::string menu_target(std::string_view menu, int box) {
    for (const MenuEntry& e : menu_table()) {
        if (e.menu == menu && e.box == box) return e.opens;
    }
    return "";
}

const std::vector<MenuRoom>& menu_rooms() {
    static const std::vector<MenuRoom> rooms = [] {
        std::vector<MenuRoom> out;
        for (const MenuEntry& e : menu_table()) {
            // A new entry starts whenever the menu name changes from the row before, so all rows
            // of a menu must be adjacent; a menu split in two would be listed twice, each time
            // with part of its boxes. The empty test comes first because back() needs an element.
            if (out.empty() || out.back().room != e.menu) out.push_back({e.menu, 0});
            // Counts the row that opened the entry too, hence the start at 0. rm_main ends at 10
            // and rm_sub1 at 9.
            ++out.back().boxes;
        }
        return out;
    }();
    return rooms;
}

int menu_boxes(std::string_view room) {
    for (const MenuRoom& m : menu_rooms()) {
        if (m.room == room) return m.boxes;
    }
    return 0;
}

std::vector<std::string> way_back_types() {
    std::vector<std::string> types;
    for (const MenuEntry& e : menu_table()) {
        // Many rows share a way back, so a type is added only at its first appearance; the result
        // keeps table order.
        if (std::find(types.begin(), types.end(), e.way_back.type) == types.end()) {
            types.push_back(e.way_back.type);
        }
    }
    return types;
}

}  // namespace shell
