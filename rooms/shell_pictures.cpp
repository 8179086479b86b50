/*
 * Writes the recipes for the shell's pictures: the title, one picture per menu with a frame for
 * each box, and the round-up of buttons. A box frame is put together as text, with a coloured
 * card, a white panel, the picture layers that laid_out spreads over the panel, and the word.
 * box_pictures holds what each box shows, and shell_pictures gathers everything into the list that
 * is handed out.
 */
#include <string>
#include <vector>

#include "rooms/asset_lists.h"

namespace rooms {

namespace {

// A menu box is a large rounded card in a bright colour with a white panel that shows what
// the box opens, as pictures a child who cannot read still knows, and its word below for
// the parent. The boxes stand 1024 units apart, so a frame is 880 × 660.
constexpr int box_width = 880;
// With boxes 1024 units apart, a width of 880 leaves 144 between neighbours.
constexpr int box_height = 660;

// Where the parts of a box frame lie, in the frame's units (recipe areas "@X,Y,W,H").
struct Area {
    int x;
    int y;
    int width;
    int height;
};
// Centred across the frame: 72 + 736 + 72 = 880. The picture area below keeps 46 units from its
// sides and 42 from its top and bottom, so a change here needs one there.
constexpr Area panel{72, 66, 736, 444};
// The part of the panel the pictures fill, inside its rounded edge.
constexpr Area pictures{118, 108, 644, 360};
// Ends at 500 + 118 = 618, which leaves 42 units of card below the word.
constexpr Area label{80, 500, 720, 118};

// Confines a layer to an area: the panel comes out as "@72,66,736,444:draw:card:FFFFFF".
std::string at(const Area& a, const std::string& layer) {
    return "@" + std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) +
           "," + std::to_string(a.height) + ":" + layer;
}

// What a box shows: layers side by side in the picture part of the panel, one above the
// other, or one layer in each quarter of it.
struct Content {
    // quarters has room for four layers, filled left to right and then down; a fifth would start
    // at y 468, below the picture part.
    enum class Layout { row, column, quarters };
    Layout layout;
    std::vector<std::string> layers;
};

Content row(std::vector<std::string> layers) {
    return {Content::Layout::row, std::move(layers)};
}
Content column(std::vector<std::string> layers) {
    return {Content::Layout::column, std::move(layers)};
}
Content quarters(std::vector<std::string> layers) {
    return {Content::Layout::quarters, std::move(layers)};
}

// Every layer gets a leading '&', so the result can be appended straight to the layers before it.
// Empty content gives an empty string, and the divisions by the count are never reached.
std::string laid_out(const Content& content) {
    std::string frame;
    const int count = static_cast<int>(content.layers.size());
    for (int i = 0; i < count; ++i) {
        Area cell = pictures;
        if (content.layout == Content::Layout::row) {
            // Whole-number division: three layers get 644 / 3 = 214 units each, at x 118, 332 and
            // 546, and the last 2 units stay empty.
            cell.width = pictures.width / count;
            cell.x = pictures.x + i * cell.width;
        } else if (content.layout == Content::Layout::column) {
            // Two layers get 180 units each, at y 108 and 288.
            cell.height = pictures.height / count;
            cell.y = pictures.y + i * cell.height;
        } else {
            // The remainder picks the column and the quotient the row: layer 3 lands at 118 + 322
            // = 440, 108 + 180 = 288.
            cell = {pictures.x + (i % 2) * pictures.width / 2,
                    pictures.y + (i / 2) * pictures.height / 2, pictures.width / 2,
                    pictures.height / 2};
        }
        frame += "&" + at(cell, content.layers[static_cast<std::size_t>(i)]);
    }
    return frame;
}

// The strings are only pointed to, so they have to outlive the frame; literals do. The colour is
// that of the card, as six hex digits without a '#'.
struct BoxFrame {
    Content content;
    const char* word;
    const char* colour;
};

rt::Picture box_picture(const std::string& menu, const std::vector<BoxFrame>& frames) {
    std::string recipe;
    for (const BoxFrame& f : frames) {
        // The separator goes between frames only; a leading one would add an empty frame and put
        // the recipe out of step with the frame count.
        if (!recipe.empty()) recipe += "|";
        // The word goes in as it stands, and '|', '&' and ':' are separators in a recipe, so a
        // word must not contain them.
        recipe += std::string("draw:card:") + f.colour + "&" + at(panel, "draw:card:FFFFFF") +
                  laid_out(f.content) + "&" + at(label, std::string("bold:") + f.word + ":FFFFFF");
    }
    return {"spr_box_" + menu,
            box_width,
            box_height,
            box_width / 2.0,
            box_height / 2.0,
            static_cast<int>(frames.size()),
            recipe};
}

// The card colours: bright, and deep enough for the white word.
constexpr const char* red = "E53935";
constexpr const char* orange = "EF6C00";
constexpr const char* green = "43A047";
constexpr const char* teal = "00897B";
constexpr const char* blue = "1E88E5";
constexpr const char* indigo = "3949AB";
constexpr const char* purple = "8E24AA";
constexpr const char* pink = "D81B60";

// Layers of the pictures.
std::string emoji(const char* codepoints) {
    return std::string("emoji:") + codepoints;
}
// The line is not escaped either, so the same separators are barred from it.
std::string text(const char* line, const char* colour) {
    return std::string("bold:") + line + ":" + colour;
}
std::string shape(const char* name, const char* colour) {
    return std::string("draw:") + name + ":" + colour;
}
// These strings are built when the program starts, so box_pictures must not be called from the
// static initialiser of another source file, where they may not exist yet.
const std::string question = emoji("2753");
const std::string pencil = emoji("270f");
// A pale character to be traced over.
std::string traced(const char* line) {
    return text(line, "90CAF9");
}

// Shared by the Numbers box of the main menu and the first box of the menu it names, so that both
// show the same picture.
const Content one_two_three = row({text("1", red), text("2", blue), text("3", green)});

// The frames of a menu stand in the order of its box numbers, since a box is shown by frame number
// box - 1. In rm_sub1 the quiz is fourth and so is frame 3, for box 4. Moving, adding or dropping
// a frame here has to go with the same change to the menu table, or boxes show the picture of
// another activity.
std::vector<rt::Picture> box_pictures() {
    return {
        box_picture("rm_main",
                    {{one_two_three, "Numbers", orange},
                     {row({text("A", red), text("B", blue), text("C", green)}), "Alphabet", blue},
                     {row({emoji("1f3a8")}), "Colours", pink},
                     {row({shape("circle", red), shape("square", blue), shape("triangle", green)}),
                      "Shapes", purple},
                     {row({emoji("1f34e"), emoji("1f955")}), "Fruits and vegetables", green},
                     {row({emoji("1f981"), emoji("1f418")}), "Animals", orange},
                     {row({emoji("1f58d"), emoji("1f3a8")}), "Colouring", teal},
                     {row({emoji("1f697"), emoji("2708")}), "Transport", indigo},
                     {row({emoji("1f441"), emoji("1f442"), emoji("1f590")}), "Body", red},
                     {quarters({emoji("1f338"), emoji("2600"), emoji("1f342"), emoji("2744")}),
                      "Seasons", blue}}),
        box_picture(
            "rm_sub1",
            {{one_two_three, "Numbers", orange},
             {column({text("3", red), text("three", "37474F")}), "Spelling", blue},
             {row({traced("7"), pencil}), "Tracing", teal},
             {row({question, text("5", blue)}), "Quiz", purple},
             {row({text("1", red), text("2", blue), text("3", green), question}), "Sequence", pink},
             {row({text("2", red), text("+", "37474F"), text("3", blue)}), "Maths", green},
             {row({text("4", red), text("=", "37474F"), traced("4")}), "Matching", indigo},
             {row({emoji("1f388"), emoji("1f388"), emoji("1f388")}), "Balloons", red},
             {row({emoji("1f446"), text("1", red), text("2", blue), text("3", green)}), "In order",
              orange}}),
        box_picture(
            "rm_sub2",
            {{row({text("A", red), text("B", blue), text("C", green)}), "Capital letters", blue},
             {row({text("a", red), text("b", blue), text("c", green)}), "Small letters", orange},
             {row({traced("A"), pencil}), "Tracing", teal},
             {row({text("A", red), emoji("1f34e")}), "Phonics", green},
             {row({question, text("B", blue)}), "Quiz", purple},
             {row({text("A", red), text("B", blue), text("C", green), question}), "Sequence",
              pink}}),
        box_picture(
            "rm_sub3",
            {{row({shape("circle", red), shape("circle", "FDD835"), shape("circle", blue)}),
              "Colours", pink},
             {row({emoji("1f353"), emoji("1f34c"), emoji("1f966")}), "Colour examples", orange},
             {row({emoji("1f50d"), shape("circle", green)}), "Find the colour", blue},
             {row({question, shape("circle", red)}), "Quiz", purple}}),
        box_picture(
            "rm_sub4",
            {{row({shape("circle", red), shape("square", blue), shape("triangle", green)}),
              "Shapes", purple},
             {row({emoji("1f355"), emoji("26bd"), emoji("1f381")}), "Shapes around us", orange},
             {row({shape("star", "FDD835"), shape("star", "455A64")}), "Shadows", teal}}),
        box_picture("rm_sub5",
                    {{row({emoji("1f34e"), emoji("1f34c"), emoji("1f347")}), "Fruits", red},
                     {row({emoji("1f955"), emoji("1f966"), emoji("1f33d")}), "Vegetables", green},
                     {row({text("A", red), emoji("1f34e")}), "A for apple", orange},
                     {row({question, emoji("1f347")}), "Quiz", purple}}),
        box_picture("rm_sub6", {{row({emoji("1f426")}), "Birds", blue},
                                {row({emoji("1f404"), emoji("1f414")}), "Farm", green},
                                {row({emoji("1f41e"), emoji("1f98b")}), "Insects", pink},
                                {row({emoji("1f436"), emoji("1f408")}), "Pets", orange},
                                {row({emoji("1f42c"), emoji("1f420")}), "Sea", teal},
                                {row({emoji("1f981"), emoji("1f418")}), "Wild", indigo}}),
    };
}

// A square picture of one frame with its origin in the middle: size 136 puts it at 68, 68. The
// drawing is the name that follows "draw:", with no colour or other argument.
rt::Picture button(const char* name, int size, const char* drawing) {
    return {name, size, size, size / 2.0, size / 2.0, 1, std::string("draw:") + drawing};
}

}  // namespace

std::vector<rt::Picture> shell_pictures() {
    // The title is as large as the whole 1920 × 1080 screen area and has its origin in the middle,
    // at 960, 540.
    std::vector<rt::Picture> all{{"spr_title", 1920, 1080, 960, 540, 1, "draw:title"}};
    // The vector that box_pictures returns lives until the loop ends, so its pictures can be moved
    // out.
    for (rt::Picture& box : box_pictures()) all.push_back(std::move(box));
    // The elements of a braced list are const, so these are copied into the result rather than
    // moved.
    for (const rt::Picture& b : {
             button("spr_close_btn", 128, "button_close"),
             button("spr_next_btn", 160, "button_next"),
             button("spr_previous_btn", 160, "button_previous"),
             button("spr_back_btn", 144, "button_back"),
             button("spr_rate_btn", 136, "button_rate"),
             button("spr_share_btn", 136, "button_share"),
             button("spr_more_apps_btn", 136, "button_more_apps"),
             button("spr_no_ads_btn", 136, "button_no_ads"),
             button("spr_exit_btn", 136, "button_exit"),
         }) {
        all.push_back(b);
    }
    return all;
}

}  // namespace rooms
