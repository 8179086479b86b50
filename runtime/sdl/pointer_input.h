#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/platform.h"

namespace rt {

// The mouse and the touch screen as one finger. SDL turns the first finger of a touch into
// mouse events, so only those are read. As on a touch screen, the position follows the
// mouse only while its button is down and at the press; hovering changes nothing. With the
// renderer's logical size set, SDL gives the positions in room units.
class PointerInput {
public:
    std::optional<PointerEvent> translate(const SDL_Event& event);

private:
    bool held_ = false;
};

}  // namespace rt
