#include <string>

#include "kit/cards/number_words.h"
#include "kit/numbering.h"
#include "kit/room_layout.h"
#include "kit/things.h"
#include "matching/number_matching.h"

namespace matching {

using kit::two_digits;

namespace {

// The number cards stand white with their number in blue, as the spelled numbers do; a
// slot is a dashed hollow in its panel with its number in white; a filled slot shows the
// card sitting in that hollow.
constexpr int card_width = 300;
constexpr int card_height = 340;
constexpr int slot_width = 320;
constexpr int slot_height = 360;
constexpr const char* number_blue = "1E88E5";

rt::Picture centred(const std::string& name, int width, int height, const std::string& recipe) {
    return {name, width, height, width / 2.0, height / 2.0, 1, recipe};
}

std::string area(int left, int top, int width, int height) {
    return "@" + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) +
           "," + std::to_string(height) + ":";
}

// The number in the middle of a card of width × height whose top left corner stands at
// (left, top), a tenth in from its sides.
std::string number_on(int n, int width, int height, int left, int top, const std::string& colour) {
    const int w = width * 8 / 10;
    const int h = height * 3 / 4;
    return area(left + (width - w) / 2, top + (height - h) / 2, w, h) +
           kit::sized_text(kit::widest_number_to_99, std::to_string(n), colour);
}

std::string card_recipe(int n) {
    return "draw:card:FFFFFF&" + number_on(n, card_width, card_height, 0, 0, number_blue);
}

// The card in the middle of the slot's hollow.
std::string filled_recipe(int n) {
    const int left = (slot_width - card_width) / 2;
    const int top = (slot_height - card_height) / 2;
    return "draw:number_slot:FFFFFF&" + area(left, top, card_width, card_height) +
           "draw:card:FFFFFF&" + number_on(n, card_width, card_height, left, top, number_blue);
}

std::string slot_recipe(int n) {
    return "draw:number_slot:FFFFFF&" + number_on(n, slot_width, slot_height, 0, 0, "FFFFFF");
}

// Every number that has a slot and a filled slot.
std::vector<int> one_to_99() {
    std::vector<int> numbers;
    for (int n = 1; n <= 99; ++n) numbers.push_back(n);
    return numbers;
}

// One member for each number.
template <class Make>
auto one_each(const std::vector<int>& numbers, Make make) {
    std::vector<decltype(make(1))> out;
    for (const int n : numbers) out.push_back(make(n));
    return out;
}

// Every slot of every number is a target: the last card of a room finds none left.
std::vector<std::string> every_slot() {
    return one_each(one_to_99(), slot_name);
}

const DragRules& card_rules() {
    static const DragRules rules{.size = DragRules::Size::grows_while_held,
                                 .hit = DragRules::Hit::overlap,
                                 .release_stops_sounds = false,
                                 .appear_sound = "",
                                 .targets = every_slot(),
                                 .timer = matching_timer};
    return rules;
}

// A panel is a coloured card round its slot: its reference point lies 63 units above the
// slot's, so its picture's origin stands that far above its middle.
constexpr int panel_width = 440;
constexpr int panel_height = 500;
constexpr double panel_above_slot = slot_y - panel_y;

}  // namespace

std::string card_name(int n) {
    return "obj_matching_top_" + two_digits(n);
}
std::string slot_name(int n) {
    return "obj_matching_" + std::to_string(n);
}
std::string filled_slot_name(int n) {
    return "obj_matching_dump_" + two_digits(n);
}

const std::vector<DragMember>& matching_cards() {
    static const std::vector<DragMember> members = one_each(card_numbers(), [](int n) {
        return DragMember{
            card_name(n), slot_name(n), &card_rules(),
            centred("spr_matching_top_" + two_digits(n), card_width, card_height, card_recipe(n))};
    });
    return members;
}

const std::vector<SlotMember>& number_slots() {
    static const std::vector<SlotMember> members = one_each(one_to_99(), [](int n) {
        return SlotMember{
            slot_name(n), filled_slot_name(n),
            centred("spr_matching_" + std::to_string(n), slot_width, slot_height, slot_recipe(n))};
    });
    return members;
}

const std::vector<FilledSlotMember>& filled_slots() {
    static const std::vector<FilledSlotMember> members = one_each(one_to_99(), [](int n) {
        return FilledSlotMember{filled_slot_name(n), kit::cards::number_sound(n),
                                centred("spr_matching_dump_" + two_digits(n), slot_width,
                                        slot_height, filled_recipe(n))};
    });
    return members;
}

const std::vector<PanelMember>& panels() {
    static const std::vector<PanelMember> members = [] {
        constexpr std::array<const kit::things::Colour*, 3> list{
            &kit::things::red, &kit::things::green, &kit::things::purple};
        std::vector<PanelMember> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string colour = list[i]->name;
            out.push_back({"obj_matching_bg_front_" + colour,
                           column_x[i],
                           {"spr_matching_bg_front_" + colour, panel_width, panel_height,
                            panel_width / 2.0, panel_height / 2.0 - panel_above_slot, 1,
                            std::string("draw:card:") + list[i]->paint}});
        }
        return out;
    }();
    return members;
}

}  // namespace matching
