#pragma once

// The names of the types and sounds that one part defines and others place, create and play:
// mostly the shell's, which the activities use; every part refers to them by these names.
namespace kit {

// Every activity room starts by hiding the banner; a picture that only shows itself.
inline constexpr const char* hide_banner = "hide_banner";
inline constexpr const char* obj_picture = "obj_picture";

// The ways back from an activity to the menu that opened it: the close buttons of the six
// sub-menus' activities and of transport, the tracing rooms' back buttons, and the back
// button to the main menu.
inline constexpr const char* obj_Numbers_close = "obj_Numbers_close";
inline constexpr const char* obj_alphabet_close = "obj_alphabet_close";
inline constexpr const char* obj_colors_close = "obj_colors_close";
inline constexpr const char* obj_shapes_close = "obj_shapes_close";
inline constexpr const char* obj_FV_close = "obj_FV_close";
inline constexpr const char* obj_animals_close = "obj_animals_close";
inline constexpr const char* obj_transport_close = "obj_transport_close";
inline constexpr const char* obj_numbers_tracing_back = "obj_numbers_tracing_back";
inline constexpr const char* obj_alphabet_tracing_back = "obj_alphabet_tracing_back";
inline constexpr const char* obj_sub_menu_back_btn = "obj_sub_menu_back_btn";

// The colouring's reset of its brush to the default, which the main menu places so that each
// visit to the colouring starts with it.
inline constexpr const char* obj_settings = "obj_settings";

// The click of a button and the spoken no of a wrong answer.
inline constexpr const char* snd_button = "snd_button";
inline constexpr const char* snd_no = "snd_no";

}  // namespace kit
