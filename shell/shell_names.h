#pragma once

// The names of the shell's own rooms, types and sounds that more than one of its files
// refers to.
namespace shell {

// The title room, the main menu and the six sub-menus.
inline constexpr const char* rm_title = "rm_title";
inline constexpr const char* rm_main = "rm_main";
inline constexpr const char* rm_sub1 = "rm_sub1";
inline constexpr const char* rm_sub2 = "rm_sub2";
inline constexpr const char* rm_sub3 = "rm_sub3";
inline constexpr const char* rm_sub4 = "rm_sub4";
inline constexpr const char* rm_sub5 = "rm_sub5";
inline constexpr const char* rm_sub6 = "rm_sub6";

inline constexpr const char* obj_title_next_room = "obj_title_next_room";
inline constexpr const char* obj_save = "obj_save";
inline constexpr const char* admob = "admob";
inline constexpr const char* obj_menu = "obj_menu";
inline constexpr const char* obj_boxes = "obj_boxes";
inline constexpr const char* load_banner = "load_banner";
inline constexpr const char* obj_show_int_ad = "obj_show_int_ad";

// The main menu's buttons along its top edge.
inline constexpr const char* obj_menu_rate_btn = "obj_menu_rate_btn";
inline constexpr const char* obj_menu_share_btn = "obj_menu_share_btn";
inline constexpr const char* obj_more_apps_button = "obj_more_apps_button";
inline constexpr const char* obj_button_no_ads = "obj_button_no_ads";
inline constexpr const char* obj_menu_close_btn = "obj_menu_close_btn";

inline constexpr const char* snd_hi_kids = "snd_hi_kids";
inline constexpr const char* snd_good_bye = "snd_good_bye";

}  // namespace shell
