#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "matching/drag_rules.h"
#include "runtime/assets.h"

namespace matching {

// Where a matching room lays out its items: three columns (the middle one at 959, not
// 960), the cards' row 535 units above the slots' row, each panel 63 units above its slot.
inline constexpr std::array<double, 3> column_x{347, 959, 1567};
inline constexpr double card_y = 228;
inline constexpr double slot_y = 763;
inline constexpr double panel_y = 700;

// One room of number matching: the numbers of its left, middle and right card, then those
// of its left, middle and right slot.
struct MatchingRow {
    std::string room;
    std::array<int, 3> cards;
    std::array<int, 3> slots;
};
const std::vector<MatchingRow>& matching_table();
// The row of a room; nullptr for a room the table has no row for.
const MatchingRow* matching_row(std::string_view room);

// The numbers the table uses, each once, ascending: the numbers that have a drag card.
std::vector<int> card_numbers();

// How each kind of type carries its number: the card and the filled slot in two digits,
// the slot without a leading zero.
std::string card_name(int n);
std::string slot_name(int n);
std::string filled_slot_name(int n);

// The number slot of a number, which leaves its filled slot when it goes.
struct SlotMember {
    std::string name;
    std::string filled;
    rt::Picture picture;
};
// The filled slot of a number, which says its number.
struct FilledSlotMember {
    std::string name;
    std::string voice;
    rt::Picture picture;
};
// One panel under a slot column.
struct PanelMember {
    std::string name;
    double x;
    rt::Picture picture;
};

// The members, ascending by number: one card per number of the table, one slot and one
// filled slot for every number from 1 to 99; the panels from left to right.
const std::vector<DragMember>& matching_cards();
const std::vector<SlotMember>& number_slots();
const std::vector<FilledSlotMember>& filled_slots();
const std::vector<PanelMember>& panels();

inline constexpr const char* matching_controller_type = "obj_matching_controll";
inline constexpr const char* matching_timer = "obj_matching_Next_Room";
inline constexpr const char* drop_sound = "snd_num_box";

}  // namespace matching
