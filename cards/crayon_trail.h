#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/instance.h"
#include "runtime/platform.h"

namespace cards {

// obj_tracing_crayon: the crayon of the tracing rooms. While the finger is down it leaves
// a trail of round dots over the dotted numeral or letter; the trail is kept as a bounded
// list of dots and painted into an off-screen surface, which is rebuilt from the list when
// the platform loses it. Leaving the room wipes it. It judges nothing.
class CrayonTrail final : public rt::Instance {
public:
    static constexpr double radius = 22;
    static constexpr double spacing = 8;  // between two dots of a stroke
    static constexpr std::size_t max_dots = 6000;
    static constexpr std::size_t dropped_when_full = 1500;  // the oldest, at once
    static constexpr rt::Colour colour = rt::rgb(0xE53935);

    struct Dot {
        double x;
        double y;
    };

    void on_step() override;
    void on_draw() override;
    void on_room_end() override;

    const std::vector<Dot>& dots() const { return dots_; }

private:
    void add(double x, double y);
    void stroke_to(double x, double y);
    rt::Box paper() const;

    std::vector<Dot> dots_;
    Dot finger_{};             // where the finger was in the last frame
    std::size_t painted_ = 0;  // dots already in the surface
    rt::SurfaceId surface_ = 0;
    bool stroking_ = false;
};

}  // namespace cards
