#pragma once

#include "runtime/platform.h"

namespace colouring {

// One frame's stroke into the current drawing target: filled circles of `radius` one unit
// apart along the line from the previous pointer position (x0, y0) to the pointer (x1, y1),
// the first centred on the pointer, as many as the whole part of the distance plus one (a
// still finger stamps one). A longer move than max_reach, only a pointer jump, spreads
// max_reach + 1 circles evenly along it, so no frame stamps without limit. Paint is laid
// on in `colour` at full alpha; the eraser subtracts white, which leaves the canvas
// transparent. The blend mode is normal again afterwards.
inline constexpr double max_reach = 600;

void stamp_stroke(rt::Renderer& out, double x0, double y0, double x1, double y1, double radius,
                  rt::Colour colour, bool erase);

}  // namespace colouring
