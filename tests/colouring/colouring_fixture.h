#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "colouring/brush_settings.h"
#include "colouring/notepad.h"
#include "colouring/palette.h"
#include "tests/harness/room_test.h"

namespace colouring_test {

using colouring::brushcolors;

// Where things stand on a colouring page 1920 × 1080: the strip from x 1750, the tools at
// the left edge (a tool's box is 240 wide; x 100 lies on it whether it stands out or not).
inline constexpr double strip_x = 1835;
inline constexpr double tool_press_x = 100;
inline constexpr double current_x = 120;  // a tool's x while it is the current tool
inline constexpr double back_x = 105;     // while it is not

// The pixel of a colour painted at full alpha, 0xAARRGGBB.
inline std::uint32_t opaque(rt::Colour c) {
    return 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

class Pad : public harness::RoomTest {
protected:
    // The brush is kept from the first page's pad: the colouring types hold it for the
    // whole run, off the pages too.
    void SetUp() override {
        enter("rm_coloring_01");
        brush_ = &pad().brush();
    }

    colouring::Notepad& pad() const {
        return dynamic_cast<colouring::Notepad&>(sim->only("obj_notepad"));
    }
    colouring::BrushSettings& brush() const { return *brush_; }
    std::uint32_t pixel(int x, int y) const {
        return sim->platform().surface_pixel(pad().canvas(), x, y);
    }
    int circles() const { return sim->platform().circles_last_frame(); }
    double x_of(const std::string& tool) const { return sim->only(tool).x; }

    // Input in the next frame, and that frame run.
    void press(double x, double y) {
        sim->press(x, y);
        sim->step();
    }
    void move(double x, double y) {
        sim->move(x, y);
        sim->step();
    }
    void release() {
        sim->release();
        sim->step();
    }
    void tap(double x, double y) {
        press(x, y);
        release();
    }
    // Pressed at the first point, moved through the others a frame each, lifted.
    void stroke(const std::vector<std::pair<double, double>>& points) {
        press(points.front().first, points.front().second);
        for (std::size_t i = 1; i < points.size(); ++i) move(points[i].first, points[i].second);
        release();
    }
    void choose(const std::string& tool) {
        const double y = sim->only(tool).y;
        tap(tool_press_x, y);
    }

private:
    colouring::BrushSettings* brush_ = nullptr;
};

}  // namespace colouring_test
