/*
 * Turns SDL's left-button mouse events into the press, moves and release of one pointer. A flag
 * kept between calls makes them come in that order: a second press, or a move or release without a
 * press, gives nothing.
 */
#include "runtime/sdl/pointer_input.h"

namespace rt {

std::optional<PointerEvent> PointerInput::translate(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || held_) {
                return std::nullopt;
            }
            // Set only by an accepted press, so other buttons neither start nor end a drag.
            held_ = true;
            return PointerEvent{Kind::press, double(event.button.x), double(event.button.y)};
        case SDL_MOUSEMOTION:
            if (!held_) {
                return std::nullopt;
            }
            return PointerEvent{Kind::move, double(event.motion.x), double(event.motion.y)};
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !held_) {
                return std::nullopt;
            }
            held_ = false;
            return PointerEvent{Kind::release, double(event.button.x), double(event.button.y)};
        default:
            return std::nullopt;
    }
}

}  // namespace rt
