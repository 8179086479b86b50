#include <string>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {
// One frame of a menu box: a rounded card in a bright colour showing what the box opens,
// as a picture a child who cannot read still knows, with its word below for the parent.
struct BoxFrame {
    const char* picture;  // a frame recipe: an emoji or a large text
    const char* label;
    const char* colour;
};

rt::Picture box_picture(const std::string& menu, std::initializer_list<BoxFrame> frames) {
    std::string recipe;
    for (const BoxFrame& f : frames) {
        if (!recipe.empty()) {
            recipe += "|";
        }
        recipe += std::string("box:") + f.colour + ":" + f.label + ":" + f.picture;
    }
    return {"spr_box_" + menu, 880, 660, 440, 330, static_cast<int>(frames.size()), recipe};
}

rt::Picture button(const char* name, int size, const char* drawing) {
    return {name, size, size, size / 2.0, size / 2.0, 1, std::string("draw:") + drawing};
}
}  // namespace

std::vector<rt::Picture> shell_pictures() {
    return {
        {"spr_title", 1920, 1080, 0, 0, 1, "draw:title"},
        box_picture("rm_main", {{"text:123", "Numbers", "ff8a3d"},
                                {"text:ABC", "Alphabet", "4aa3ff"},
                                {"draw:palette", "Colours", "ff5d8f"},
                                {"draw:shapes", "Shapes", "8e6cff"},
                                {"emoji:1f34e", "Fruits", "5cc45c"},
                                {"emoji:1f981", "Animals", "ffb400"},
                                {"emoji:1f58d", "Colouring", "22b8b0"},
                                {"emoji:1f68c", "Transport", "3d7bff"},
                                {"emoji:1f442", "Body", "f06292"},
                                {"emoji:2600", "Seasons", "ff9800"}}),
        box_picture("rm_sub1", {{"text:1 2 3", "Numbers", "ff8a3d"},
                                {"text:one", "Spelling", "4aa3ff"},
                                {"draw:trace_7", "Tracing", "22b8b0"},
                                {"draw:quiz_numbers", "Quiz", "8e6cff"},
                                {"draw:sequence", "Sequence", "ff5d8f"},
                                {"text:2+3", "Maths", "5cc45c"},
                                {"draw:matching", "Matching", "ffb400"},
                                {"emoji:1f388", "Balloons", "f06292"},
                                {"draw:order", "In order", "3d7bff"}}),
        box_picture("rm_sub2", {{"text:A B C", "Capital letters", "4aa3ff"},
                                {"text:a b c", "Small letters", "ff8a3d"},
                                {"draw:trace_a", "Tracing", "22b8b0"},
                                {"text:A 🍎", "Phonics", "5cc45c"},
                                {"draw:quiz_letters", "Quiz", "8e6cff"},
                                {"draw:alpha_sequence", "Sequence", "ff5d8f"}}),
        box_picture("rm_sub3", {{"draw:palette", "Colours", "ff5d8f"},
                                {"emoji:1f353", "Red things", "ff8a3d"},
                                {"emoji:1f50d", "Find the colour", "4aa3ff"},
                                {"draw:quiz_colours", "Quiz", "8e6cff"}}),
        box_picture("rm_sub4", {{"draw:shapes", "Shapes", "8e6cff"},
                                {"emoji:1f355", "Shapes around us", "ff8a3d"},
                                {"draw:shadows", "Shadows", "22b8b0"}}),
        box_picture("rm_sub5", {{"emoji:1f34e", "Fruits", "ff5d8f"},
                                {"emoji:1f955", "Vegetables", "5cc45c"},
                                {"text:A 🍎", "A for apple", "ffb400"},
                                {"draw:quiz_fruits", "Quiz", "8e6cff"}}),
        box_picture("rm_sub6", {{"emoji:1f426", "Birds", "4aa3ff"},
                                {"emoji:1f404", "Farm", "5cc45c"},
                                {"emoji:1f41e", "Insects", "ff5d8f"},
                                {"emoji:1f436", "Pets", "ffb400"},
                                {"emoji:1f42c", "Sea", "22b8b0"},
                                {"emoji:1f981", "Wild", "ff8a3d"}}),
        button("spr_close_btn", 128, "button_close"),
        button("spr_next_btn", 160, "button_next"),
        button("spr_previous_btn", 160, "button_previous"),
        button("spr_back_btn", 144, "button_back"),
        button("spr_rate_btn", 136, "button_rate"),
        button("spr_share_btn", 136, "button_share"),
        button("spr_more_apps_btn", 136, "button_more_apps"),
        button("spr_no_ads_btn", 136, "button_no_ads"),
        button("spr_exit_btn", 136, "button_exit"),
    };
}

}  // namespace rooms
