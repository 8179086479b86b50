/*
 * Holds the wiggle buttons as data, each row giving a name, a picture, an optional depth, a sound
 * and an action. The shell's type list makes its wiggle types from these rows, and WiggleButton
 * reads its sound and action from its row when released and when settled.
 */
#include "kit/room_kit.h"
#include "shell/shell_names.h"
#include "shell/wiggle_button.h"

namespace shell {

namespace {
using Kind = ButtonAction::Kind;
ButtonAction go_to(const char* room) {
    return {Kind::go_to, room};
}
// The page is the third field and the room the second, so a store action must not pass its page
// the way go_to passes its room.
ButtonAction store(const char* page) {
    return {Kind::open_store, "", page};
}
}  // namespace

const std::vector<WiggleMember>& wiggle_members() {
    // Static because each button keeps a reference to its member, so the rows must outlive the
    // buttons.
    static const std::vector<WiggleMember> members{
        {obj_menu_rate_btn, "spr_rate_btn", std::nullopt, kit::snd_button, store("app")},
        {obj_menu_share_btn, "spr_share_btn", std::nullopt, kit::snd_button, {Kind::share_app}},
        {obj_menu_close_btn, "spr_exit_btn", std::nullopt, snd_good_bye, {Kind::end_app}},
        {kit::obj_sub_menu_back_btn, "spr_back_btn", -50.0, kit::snd_button, go_to(rm_main)},
        {obj_more_apps_button, "spr_more_apps_btn", std::nullopt, kit::snd_button,
         store("more_apps")},
        {obj_button_no_ads, "spr_no_ads_btn", std::nullopt, kit::snd_button, store("no_ads")},
        {kit::colouring_pager.next, "spr_next_btn", -50.0, kit::snd_button, {Kind::next_room}},
        {kit::colouring_pager.previous,
         "spr_previous_btn",
         -50.0,
         kit::snd_button,
         {Kind::previous_room}},
        {kit::obj_numbers_tracing_back, "spr_back_btn", -50.0, kit::snd_button, go_to(rm_sub1)},
        {kit::obj_alphabet_tracing_back, "spr_back_btn", -50.0, kit::snd_button, go_to(rm_sub2)},
    };
    return members;
}

}  // namespace shell
