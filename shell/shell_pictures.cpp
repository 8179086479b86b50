#include <algorithm>
#include <string>
#include <vector>

#include "shell/menu_table.h"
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

// A menu's box picture: a frame per box, in box order.
rt::Picture box_picture(const std::string& menu) {
    std::string recipe;
    int frames = 0;
    for (const MenuEntry& box : menu_table()) {
        if (box.menu != menu) continue;
        if (!recipe.empty()) recipe += "|";
        recipe += std::string("draw:card:") + box.colour.fill + "&" +
                  at(panel, "draw:card:FFFFFF") + laid_out(box.content) + "&" +
                  at(label, std::string("bold:") + box.label + ":" + box.colour.ink);
        ++frames;
    }
    return {"spr_box_" + menu, box_width, box_height, box_width / 2.0,
            box_height / 2.0,  frames,    recipe};
}

rt::Picture button(const char* name, int size, const char* drawing) {
    return {name, size, size, size / 2.0, size / 2.0, 1, std::string("draw:") + drawing};
}

}  // namespace

std::vector<rt::Picture> Parts::pictures() {
    std::vector<rt::Picture> all{{"spr_title", 1920, 1080, 960, 540, 1, "draw:title"},
                                 {"spr_menu_backdrop", 1920, 1080, 0, 0, 1, "draw:sky"}};
    for (const MenuRoom& menu : menu_rooms()) all.push_back(box_picture(menu.room));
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
