#include <array>
#include <string>

#include "colouring/page_table.h"
#include "colouring/parts.h"
#include "colouring/tool_table.h"

namespace colouring {

namespace {

// How thick each brush is drawn, by its index: the small brush thin, the large one fat, so
// that a child sees the size of the line it paints.
constexpr std::array<int, 3> brush_thickness{56, 88, 120};

// One brush drawn across the middle of the picture: its body, then its tip.
std::string brush_recipe(int index) {
    const int h = brush_thickness[static_cast<std::size_t>(index)];
    const std::string area = "@0," + std::to_string((tool_height - h) / 2) + "," +
                             std::to_string(tool_width) + "," + std::to_string(h) + ":";
    return area + "draw:brush_body|" + area + "draw:brush_tip";
}

rt::Picture tool_picture(const std::string& name, int frames, const std::string& recipe) {
    return {name, tool_width, tool_height, tool_width / 2.0, tool_height / 2.0, frames, recipe};
}

}  // namespace

std::vector<rt::Picture> ColouringParts::pictures() {
    std::vector<rt::Picture> out;
    for (const BrushMember& m : brush_members()) {
        out.push_back(tool_picture(m.picture, 2, brush_recipe(m.index)));
    }
    out.push_back(tool_picture(eraser_picture, 1, "draw:eraser"));
    for (const ColouringPage& page : colouring_pages()) {
        out.push_back({page.picture(), outline_width, outline_height, outline_width / 2.0,
                       outline_height / 2.0, 1, "draw:page_" + page.thing});
    }
    return out;
}

std::vector<rt::Sound> ColouringParts::sounds() {
    return {};
}

}  // namespace colouring
