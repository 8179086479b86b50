/*
 * Holds the brush table in one static vector, so a BrushButton can keep a reference to its entry.
 */
#include "colouring/tool_table.h"

namespace colouring {

const std::vector<BrushMember>& brush_members() {
    static const std::vector<BrushMember> members{
        {"obj_brush_small", 0, 250, "spr_brush_small"},
        {"obj_brush_medium", 1, 400, "spr_brush_medium"},
        {"obj_brush_large", 2, 550, "spr_brush_large"},
    };
    return members;
}

}  // namespace colouring
