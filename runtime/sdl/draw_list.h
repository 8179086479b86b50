#pragma once

#include <cstdint>
#include <vector>

#include "runtime/platform.h"

namespace rt {

// One drawing call to the screen, kept until the end of the frame. Two frames with equal
// lists look the same, so the second need not be drawn again.
struct DrawCommand {
    enum class Kind : std::uint8_t { picture, rect, circle, surface };
    Kind kind = Kind::rect;
    BlendMode blend = BlendMode::normal;
    const Picture* picture = nullptr;
    int index = 0;              // the picture's frame, or the surface
    std::uint64_t version = 0;  // the surface's contents
    double x = 0;
    double y = 0;
    double a = 0;  // picture: x scale; rect: right; circle: radius
    double b = 0;  // picture: y scale; rect: bottom
    double angle = 0;
    Colour colour;
    double alpha = 1;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace rt
