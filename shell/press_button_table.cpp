/*
 * Lists the press buttons as data, pairing each object name with a picture, an optional depth and
 * an action. The close buttons go to a fixed menu room, while the next and previous ones share two
 * actions that carry only a kind.
 */
#include "shell/press_button.h"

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
    // Static and const, since a PressButton holds a reference to its row, which must neither move
    // nor go away while the button lives.
    static const std::vector<PressMember> members{
        {"obj_Numbers_close", "spr_close_btn", std::nullopt, go_to("rm_sub1")},
        {"obj_alphabet_close", "spr_close_btn", std::nullopt, go_to("rm_sub2")},
        {"obj_colors_close", "spr_close_btn", std::nullopt, go_to("rm_sub3")},
        {"obj_shapes_close", "spr_close_btn", std::nullopt, go_to("rm_sub4")},
        {"obj_FV_close", "spr_close_btn", std::nullopt, go_to("rm_sub5")},
        {"obj_animals_close", "spr_close_btn", std::nullopt, go_to("rm_sub6")},
        {"obj_transport_close", "spr_close_btn", std::nullopt, go_to("rm_main")},
        {"obj_numbers_next_btn", "spr_next_btn", std::nullopt, next},
        {"obj_numbers_previous_btn", "spr_previous_btn", std::nullopt, previous},
        {"obj_num_spell_next", "spr_next_btn", std::nullopt, next},
        {"obj_num_spell_previous", "spr_previous_btn", std::nullopt, previous},
        {"obj_shapes_learn_next", "spr_next_btn", -1.0, next},
        {"obj_shapes_learn_previous", "spr_previous_btn", -1.0, previous},
    };
    return members;
}

}  // namespace shell
