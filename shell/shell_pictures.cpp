#include <algorithm>
#include <string>
#include <vector>

#include "shell/parts.h"

namespace shell {

namespace {

// A menu box is a large rounded card in a bright colour with a white panel that shows what
// the box opens, as pictures a child who cannot read still knows, and its word below for
// the parent. The boxes stand 1024 units apart, so a frame is 880 × 660.
constexpr int box_width = 880;
constexpr int box_height = 660;

// Where the parts of a box frame lie, in the frame's units (recipe areas "@X,Y,W,H").
struct Area {
    int x;
    int y;
    int width;
    int height;
};
constexpr Area panel{72, 66, 736, 444};
// The part of the panel the pictures fill, inside its rounded edge.
constexpr Area pictures{126, 116, 628, 344};
constexpr Area label{80, 510, 720, 100};

std::string at(const Area& a, const std::string& layer) {
    return "@" + std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.width) +
           "," + std::to_string(a.height) + ":" + layer;
}

// What a box shows: cells side by side in the picture part of the panel, or one cell in
// each quarter of a square in its middle. A cell is layers drawn into the same area, back
// to front: all of its part of the pictures, or the largest square in the middle of it.
struct Cell {
    std::vector<std::string> layers;
    bool square = false;
};
struct Content {
    enum class Layout { row, quarters };
    Layout layout;
    std::vector<Cell> cells;
};

Content row(std::vector<Cell> cells) {
    return {Content::Layout::row, std::move(cells)};
}
Content quarters(std::vector<Cell> cells) {
    return {Content::Layout::quarters, std::move(cells)};
}

// Cells side by side keep a gap between them.
constexpr int cell_gap = 16;

Area cell_area(const Content& content, int i) {
    const int count = static_cast<int>(content.cells.size());
    if (content.layout == Content::Layout::row) {
        const int width = (pictures.width + cell_gap) / count;
        return {pictures.x + i * width, pictures.y, width - cell_gap, pictures.height};
    }
    const int side = pictures.height / 2;
    const int left = pictures.x + pictures.width / 2 - side;
    return {left + (i % 2) * side, pictures.y + (i / 2) * side, side, side};
}

Area square_in(const Area& a) {
    const int side = std::min(a.width, a.height);
    return {a.x + (a.width - side) / 2, a.y + (a.height - side) / 2, side, side};
}

std::string laid_out(const Content& content) {
    std::string frame;
    for (std::size_t i = 0; i < content.cells.size(); ++i) {
        const Cell& cell = content.cells[i];
        const Area area = cell_area(content, static_cast<int>(i));
        for (const std::string& layer : cell.layers) {
            frame += "&" + at(cell.square ? square_in(area) : area, layer);
        }
    }
    return frame;
}

// A box's colour and the ink of its word on it: white where that stands out at least 4.5 to
// 1, else a near black.
struct BoxColour {
    const char* fill;
    const char* ink;
};

struct BoxFrame {
    Content content;
    const char* word;
    BoxColour colour;
};

rt::Picture box_picture(const std::string& menu, const std::vector<BoxFrame>& frames) {
    std::string recipe;
    for (const BoxFrame& f : frames) {
        if (!recipe.empty()) recipe += "|";
        recipe += std::string("draw:card:") + f.colour.fill + "&" + at(panel, "draw:card:FFFFFF") +
                  laid_out(f.content) + "&" +
                  at(label, std::string("bold:") + f.word + ":" + f.colour.ink);
    }
    return {"spr_box_" + menu,
            box_width,
            box_height,
            box_width / 2.0,
            box_height / 2.0,
            static_cast<int>(frames.size()),
            recipe};
}

// The card colours: bright; deep enough for the white word, but orange, which takes a dark
// one.
constexpr const char* white = "FFFFFF";
constexpr const char* dark = "212121";
constexpr BoxColour red{"C62828", white};
constexpr BoxColour orange{"EF6C00", dark};
constexpr BoxColour green{"2E7D32", white};
constexpr BoxColour teal{"00796B", white};
constexpr BoxColour blue{"1976D2", white};
constexpr BoxColour indigo{"3949AB", white};
constexpr BoxColour purple{"8E24AA", white};
constexpr BoxColour pink{"D81B60", white};
// Dark ink for signs and letters that are not told apart by colour.
constexpr const char* ink = "37474F";

// The cells of the pictures.
Cell emoji(const char* codepoints) {
    return {{std::string("emoji:") + codepoints}};
}
Cell text(const char* line, BoxColour colour) {
    return {{std::string("bold:") + line + ":" + colour.fill}};
}
Cell text(const char* line, const char* colour) {
    return {{std::string("bold:") + line + ":" + colour}};
}
Cell shape(const char* name, const char* colour) {
    return {{std::string("draw:") + name + ":" + colour}};
}
Cell shape(const char* name, BoxColour colour) {
    return shape(name, colour.fill);
}
// A cell on a little card of its own, as the quizzes and games show their answers.
Cell on_tile(const Cell& cell) {
    Cell tiled{{"draw:card:FFF3D6"}, true};
    tiled.layers.insert(tiled.layers.end(), cell.layers.begin(), cell.layers.end());
    return tiled;
}
Cell tile(const char* line, const char* colour) {
    return on_tile(text(line, colour));
}
Cell tile(const char* line, BoxColour colour) {
    return on_tile(text(line, colour));
}
Cell question() {
    return emoji("2753");
}
Cell pencil() {
    return emoji("270f");
}
// A grey character to be traced over, as the tracing rooms' track.
Cell traced(const char* line) {
    return text(line, "78909C");
}

Content one_two_three() {
    return row({text("1", red), text("2", blue), text("3", green)});
}

std::vector<rt::Picture> box_pictures() {
    return {
        box_picture("rm_main",
                    {{one_two_three(), "Numbers", orange},
                     {row({text("A", red), text("B", blue), text("C", green)}), "Alphabet", blue},
                     {row({emoji("1f3a8")}), "Colours", pink},
                     {row({shape("circle", red), shape("square", blue), shape("triangle", green)}),
                      "Shapes", purple},
                     {row({emoji("1f34e"), emoji("1f955")}), "Fruit and veg", green},
                     {row({emoji("1f405"), emoji("1f418")}), "Animals", orange},
                     {row({emoji("1f58d"), emoji("1f58c")}), "Colouring", teal},
                     {row({emoji("1f697"), emoji("2708")}), "Transport", indigo},
                     {row({emoji("1f441"), emoji("1f442"), emoji("270b")}), "Body parts", red},
                     {quarters({emoji("1f337"), emoji("2600"), emoji("2614"), emoji("26c4")}),
                      "Seasons", blue}}),
        box_picture(
            "rm_sub1",
            {{one_two_three(), "Numbers", orange},
             {row({text("1", red), tile("o", ink), tile("n", ink), tile("e", ink)}), "Spelling",
              blue},
             {row({traced("7"), pencil()}), "Tracing", teal},
             {row({question(), tile("2", red), tile("5", blue), tile("8", green)}), "Quiz", purple},
             {row({tile("1", red), tile("2", blue), tile("3", green), tile("?", ink)}), "Sequence",
              pink},
             {row({text("2", red), text("+", ink), text("3", blue)}), "Maths", green},
             {row({text("4", red), text("=", ink), traced("4")}), "Matching", indigo},
             {row({emoji("1f388"), emoji("1f388"), emoji("1f388")}), "Balloons", red},
             {row({emoji("1f446"), text("1", red), text("2", blue), text("3", green)}), "In order",
              orange}}),
        box_picture(
            "rm_sub2",
            {{row({text("A", red), text("B", blue), text("C", green)}), "Capital letters", blue},
             {row({text("a", red), text("b", blue), text("c", green)}), "Small letters", orange},
             {row({traced("A"), pencil()}), "Tracing", teal},
             {row({text("A", red), emoji("1f34e")}), "Phonics", green},
             {row({question(), tile("M", red), tile("B", blue), tile("S", green)}), "Quiz", purple},
             {row({tile("A", red), tile("B", blue), tile("C", green), tile("?", ink)}), "Sequence",
              pink}}),
        box_picture(
            "rm_sub3",
            {{row({shape("circle", red), shape("circle", "FDD835"), shape("circle", blue)}),
              "Colours", pink},
             {row({emoji("1f34e"), emoji("1f34c"), emoji("1f433")}), "Colour examples", orange},
             {row({emoji("1f50d"), shape("circle", green)}), "Find the colour", blue},
             {row({question(), on_tile(shape("circle", red)), on_tile(shape("circle", "FDD835")),
                   on_tile(shape("circle", blue))}),
              "Quiz", purple}}),
        box_picture(
            "rm_sub4",
            {{row({shape("circle", red), shape("square", blue), shape("triangle", green)}),
              "Shapes", purple},
             {row({emoji("1f31e"), emoji("1f3b2"), emoji("1fa81")}), "Shapes around us", orange},
             {row({shape("star", "FDD835"), shape("star", "455A64")}), "Shadows", teal}}),
        box_picture("rm_sub5",
                    {{row({emoji("1f34e"), emoji("1f34c"), emoji("1f347")}), "Fruits", red},
                     {row({emoji("1f955"), emoji("1f966"), emoji("1f33d")}), "Vegetables", green},
                     {row({text("A", red), emoji("1f34e")}), "A for apple", orange},
                     {row({question(), on_tile(emoji("1f34e")), on_tile(emoji("1f34c")),
                           on_tile(emoji("1f955"))}),
                      "Quiz", purple}}),
        box_picture("rm_sub6", {{row({emoji("1f99c"), emoji("1f989")}), "Birds", blue},
                                {row({emoji("1f404"), emoji("1f413")}), "Farm", green},
                                {row({emoji("1f41e"), emoji("1f98b")}), "Insects", pink},
                                {row({emoji("1f415"), emoji("1f408")}), "Pets", orange},
                                {row({emoji("1f42c"), emoji("1f420")}), "Sea", teal},
                                {row({emoji("1f992"), emoji("1f418")}), "Wild", indigo}}),
    };
}

rt::Picture button(const char* name, int size, const char* drawing) {
    return {name, size, size, size / 2.0, size / 2.0, 1, std::string("draw:") + drawing};
}

}  // namespace

std::vector<rt::Picture> Parts::pictures() {
    std::vector<rt::Picture> all{{"spr_title", 1920, 1080, 960, 540, 1, "draw:title"},
                                 {"spr_menu_backdrop", 1920, 1080, 0, 0, 1, "draw:sky"}};
    for (rt::Picture& box : box_pictures()) all.push_back(std::move(box));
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

}  // namespace shell
