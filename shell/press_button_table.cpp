/*
 * Ties each close and pager button to its picture, its optional depth and the action that a press
 * leads to.
 */
#include "kit/room_kit.h"
#include "shell/press_button.h"
#include "shell/shell_names.h"

namespace shell {

namespace {
using Kind = ButtonAction::Kind;
const ButtonAction next{Kind::next_room};
const ButtonAction previous{Kind::previous_room};
// Only this action names its room; `next` and `previous` set nothing but their kind.
ButtonAction go_to(const char* room) {
    return {Kind::go_to, room};
}
}  // namespace

const std::vector<PressMember>& press_members() {
    // A PressButton holds a reference to its row, not a copy, so the list is built once and must
    // never change or move while buttons exist. Only the shapes pager gives a depth.
    static const std::vector<PressMember> members{
        {kit::obj_Numbers_close, "spr_close_btn", std::nullopt, go_to(rm_sub1)},
        {kit::obj_alphabet_close, "spr_close_btn", std::nullopt, go_to(rm_sub2)},
        {kit::obj_colors_close, "spr_close_btn", std::nullopt, go_to(rm_sub3)},
        {kit::obj_shapes_close, "spr_close_btn", std::nullopt, go_to(rm_sub4)},
        {kit::obj_FV_close, "spr_close_btn", std::nullopt, go_to(rm_sub5)},
        {kit::obj_animals_close, "spr_close_btn", std::nullopt, go_to(rm_sub6)},
        {kit::obj_transport_close, "spr_close_btn", std::nullopt, go_to(rm_main)},
        {kit::numbers_pager.next, "spr_next_btn", std::nullopt, next},
        {kit::numbers_pager.previous, "spr_previous_btn", std::nullopt, previous},
        {kit::spelling_pager.next, "spr_next_btn", std::nullopt, next},
        {kit::spelling_pager.previous, "spr_previous_btn", std::nullopt, previous},
        {kit::shapes_pager.next, "spr_next_btn", -1.0, next},
        {kit::shapes_pager.previous, "spr_previous_btn", -1.0, previous},
    };
    return members;
}

}  // namespace shell
