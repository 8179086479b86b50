/*
 * Describes the menus in two constant tables, one of box counts and one of the rooms that boxes
 * open, and answers questions about them by scanning from the top. The tables are written by hand
 * and nothing here ties them together, so a new box needs both a row in the second and a higher
 * count in the first. Each is built on first use and handed out by reference, so callers share one
 * copy.
 */
#include "kit/menu_table.h"

namespace shell {

const std::vector<MenuRoom>& menu_rooms() {
    static const std::vector<MenuRoom> rooms{
        {"rm_main", 10}, {"rm_sub1", 9}, {"rm_sub2", 6}, {"rm_sub3", 4},
        {"rm_sub4", 3},  {"rm_sub5", 4}, {"rm_sub6", 6},
    };
    return rooms;
}

int menu_boxes(std::string_view room) {
    for (const MenuRoom& m : menu_rooms()) {
        // The match is exact, capitals included.
        if (m.room == room) {
            return m.boxes;
        }
    }
    return 0;
}

const std::vector<MenuEntry>& menu_table() {
    // Boxes count from 1 within each menu, without gaps: rm_sub4 has rows 1 to 3, matching its
    // count of 3 in menu_rooms().
    static const std::vector<MenuEntry> table{
        {"rm_main", 1, "rm_sub1"},
        {"rm_main", 2, "rm_sub2"},
        {"rm_main", 3, "rm_sub3"},
        {"rm_main", 4, "rm_sub4"},
        {"rm_main", 5, "rm_sub5"},
        {"rm_main", 6, "rm_sub6"},
        {"rm_main", 7, "rm_coloring_01"},
        {"rm_main", 8, "rm_transport_01"},
        {"rm_main", 9, "rm_body_parts_01"},
        {"rm_main", 10, "rm_seasons_01"},
        {"rm_sub1", 1, "rm_numbers_01"},
        {"rm_sub1", 2, "rm_spellings_01"},
        {"rm_sub1", 3, "rm_tracing_num_0"},
        {"rm_sub1", 4, "rm_Quiz_01"},
        {"rm_sub1", 5, "rmsequence1"},
        {"rm_sub1", 6, "rmmaths1"},
        {"rm_sub1", 7, "rmmatching1"},
        {"rm_sub1", 8, "rm_balloon_numbers"},
        {"rm_sub1", 9, "rmorder1"},
        {"rm_sub2", 1, "rm_alphabet_a"},
        {"rm_sub2", 2, "rm_abc_small_a"},
        {"rm_sub2", 3, "rm_tracing_alpha_a"},
        {"rm_sub2", 4, "rm_phonics_a"},
        {"rm_sub2", 5, "rm_quiz_alpha_1"},
        {"rm_sub2", 6, "rmalphasequence1"},
        {"rm_sub3", 1, "rm_color_learn_01"},
        {"rm_sub3", 2, "rm_color_exm_01"},
        {"rm_sub3", 3, "rmfindcolor1"},
        {"rm_sub3", 4, "rm_colors_quiz_01"},
        {"rm_sub4", 1, "rm_shapes_learn_01"},
        {"rm_sub4", 2, "rm_shapes_example_01"},
        {"rm_sub4", 3, "rm_shapes_shadow_01"},
        {"rm_sub5", 1, "rm_learn_fruits_01"},
        {"rm_sub5", 2, "rm_learn_01"},
        {"rm_sub5", 3, "rm_a_for"},
        {"rm_sub5", 4, "rm_FV_quiz_01"},
        {"rm_sub6", 1, "rm_bird_01"},
        {"rm_sub6", 2, "rm_farm_01"},
        {"rm_sub6", 3, "rm_insects_01"},
        {"rm_sub6", 4, "rm_pets_01"},
        {"rm_sub6", 5, "rm_sea_01"},
        {"rm_sub6", 6, "rm_wild_01"},
    };
    return table;
}

std::string menu_target(std::string_view menu, int box) {
    for (const MenuEntry& e : menu_table()) {
        // Both parts must match, as box numbers repeat across menus: box 3 of rm_sub5 gives
        // rm_a_for, box 3 of rm_sub4 gives rm_shapes_shadow_01.
        if (e.menu == menu && e.box == box) {
            return e.opens;
        }
    }
    return "";
}

}  // namespace shell
