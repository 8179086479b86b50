#pragma once

#include "runtime/geometry.h"
#include "runtime/platform.h"

namespace colouring {

// One frame's stroke into the current drawing target: filled circles of `radius` one unit
// apart along the move from where the pointer was (x1, y1) to where it is (x2, y2), the
// first centred on its end, as many as the whole part of the distance plus one (a
// still finger stamps one). A longer move than max_reach, only a pointer jump, spreads
// max_reach + 1 circles evenly along it, so no frame stamps without limit. Paint is laid
// on in `colour` at full alpha; the eraser subtracts white, which leaves the canvas
// transparent. The blend mode is normal again afterwards.
inline constexpr double max_reach = 600;

void stamp_stroke(rt::Renderer& out, const rt::Segment& move, double radius, rt::Colour colour,
                  bool erase);

}  // namespace colouring
