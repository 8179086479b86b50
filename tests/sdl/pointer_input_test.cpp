// The mouse as one finger: it is seen only from a press to its release.
#include "runtime/sdl/pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = rt::PointerEvent::Kind;

// SDL_Event is a union, so only the member that belongs to the type is filled in and the rest
// stays zero. The button has no effect on a motion event.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

struct Seen {
    Kind kind;
    double x;
    double y;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// One PointerInput takes the whole list, so a press is remembered for the events after it. Events
// that yield nothing are dropped, which lets the expected list show what was ignored as well.
std::vector<Seen> translate(const std::vector<SDL_Event>& events) {
    rt::PointerInput input;
    std::vector<Seen> seen;
    for (const SDL_Event& e : events) {
        if (const auto p = input.translate(e)) {
            seen.push_back({p->kind, p->x, p->y});
        }
    }
    return seen;
}

TEST(PointerInput, HoveringIsUnseenAndAHoldIsFollowed) {
    // Five events give three: the motions before the press and after the release vanish.
    EXPECT_EQ(
        translate({mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                   mouse(SDL_MOUSEMOTION, 30, 40), mouse(SDL_MOUSEBUTTONUP, 30, 40),
                   mouse(SDL_MOUSEMOTION, 90, 90)}),
        (std::vector<Seen>{{Kind::press, 10, 20}, {Kind::move, 30, 40}, {Kind::release, 30, 40}}));
}

TEST(PointerInput, OtherButtonsAreNotTheFinger) {
    EXPECT_EQ(translate({mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                         mouse(SDL_MOUSEMOTION, 30, 40),
                         mouse(SDL_MOUSEBUTTONUP, 30, 40, SDL_BUTTON_RIGHT)}),
              std::vector<Seen>{});
    // A right click during a left hold neither shows nor ends the hold, and the final release
    // reports its own place, x 12, not that of the press.
    EXPECT_EQ(translate({mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                         mouse(SDL_MOUSEBUTTONDOWN, 15, 20, SDL_BUTTON_RIGHT),
                         mouse(SDL_MOUSEBUTTONUP, 15, 20, SDL_BUTTON_RIGHT),
                         mouse(SDL_MOUSEBUTTONUP, 12, 20)}),
              (std::vector<Seen>{{Kind::press, 10, 20}, {Kind::release, 12, 20}}));
}

}  // namespace
