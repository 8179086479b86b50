#include "kit/room_kit.h"
#include "shell/press_button.h"
#include "shell/shell_names.h"

namespace shell {

namespace {
using Kind = ButtonAction::Kind;
const ButtonAction next{Kind::next_room};
const ButtonAction previous{Kind::previous_room};
ButtonAction go_to(const char* room) {
    return {Kind::go_to, room};
}
}  // namespace

const std::vector<PressMember>& press_members() {
    static const std::vector<PressMember> members{
        {rooms::obj_Numbers_close, "spr_close_btn", std::nullopt, go_to(rm_sub1)},
        {rooms::obj_alphabet_close, "spr_close_btn", std::nullopt, go_to(rm_sub2)},
        {rooms::obj_colors_close, "spr_close_btn", std::nullopt, go_to(rm_sub3)},
        {rooms::obj_shapes_close, "spr_close_btn", std::nullopt, go_to(rm_sub4)},
        {rooms::obj_FV_close, "spr_close_btn", std::nullopt, go_to(rm_sub5)},
        {rooms::obj_animals_close, "spr_close_btn", std::nullopt, go_to(rm_sub6)},
        {rooms::obj_transport_close, "spr_close_btn", std::nullopt, go_to(rm_main)},
        {rooms::numbers_pager.next, "spr_next_btn", std::nullopt, next},
        {rooms::numbers_pager.previous, "spr_previous_btn", std::nullopt, previous},
        {rooms::spelling_pager.next, "spr_next_btn", std::nullopt, next},
        {rooms::spelling_pager.previous, "spr_previous_btn", std::nullopt, previous},
        {rooms::shapes_pager.next, "spr_next_btn", -1.0, next},
        {rooms::shapes_pager.previous, "spr_previous_btn", -1.0, previous},
    };
    return members;
}

}  // namespace shell
