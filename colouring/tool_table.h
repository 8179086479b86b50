#pragma once

#include <string>
#include <vector>

namespace colouring {

// The tool buttons down the left edge of a colouring page: three brushes, each choosing
// one brush radius (its entry of brushsizes), and the eraser. Each picture's origin lies
// in the middle of its width: the current tool's picture begins at the room's left edge,
// the others stand back, reaching tool_step_back past it.
struct BrushMember {
    std::string name;
    int index;  // into brushsizes
    double y;
    std::string picture;
};
const std::vector<BrushMember>& brush_members();

inline constexpr const char* eraser_type = "obj_erase";
inline constexpr const char* eraser_picture = "spr_eraser";
inline constexpr double eraser_y = 700;

inline constexpr double tool_step_back = 15;
// The tool buttons stand in front of the pad (depth -10), so that paint never hides them,
// and behind the page outline and the page buttons (-50), which they do not reach.
inline constexpr double tool_depth = -20;

// The size of every tool's picture; a brush picture's frame 0 is its body, frame 1 its tip,
// drawn white for the paint colour to tint it.
inline constexpr int tool_width = 240;
inline constexpr int tool_height = 128;

}  // namespace colouring
