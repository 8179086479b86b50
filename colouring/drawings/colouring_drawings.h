#pragma once

#include <vector>

#include "tools/cook/drawing.h"

namespace cook {

// The colouring pad's drawings: the tool buttons (tool_drawings.cpp) and the outlines of
// the colouring pages (page_drawings.cpp).
std::vector<Drawing> tool_drawings();
std::vector<Drawing> page_drawings();

}  // namespace cook
