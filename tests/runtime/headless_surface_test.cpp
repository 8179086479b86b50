// The headless platform's off-screen surfaces: what is drawn into them lands in their pixels
// as on the SDL platform, and calls naming a surface that does not exist are counted.
#include <gtest/gtest.h>

#include "runtime/headless/headless_platform.h"

namespace {

constexpr rt::Colour red = rt::rgb(0xff0000);
constexpr std::uint32_t opaque_red = 0xffff0000;

class HeadlessSurface : public testing::Test {
protected:
    // The order of these members matters: the renderer comes from the platform and the canvas from
    // the renderer, and members are initialised in the order they are declared.
    rt::HeadlessPlatform platform;
    rt::Renderer& r = platform.renderer();
    rt::SurfaceId canvas = r.surface_create(100, 50);

    // Pixels read as alpha, red, green, blue from the top byte down; 0 is fully transparent.
    std::uint32_t at(int x, int y) const { return platform.surface_pixel(canvas, x, y); }
};

TEST_F(HeadlessSurface, CirclesAndRectanglesCoverThePixelsWhoseCentresTheyHold) {
    r.surface_set_target(canvas);
    r.surface_clear(canvas);
    r.fill_circle(20, 20, 10, red, 1);
    // Pixel 69 has its centre at 69.5 and is covered, pixel 70 has it at 70.5 and is not, so
    // rectangles that share an edge do not overlap.
    r.fill_rect(60, 10, 70, 20, rt::rgb(0x0000ff), 1);
    r.surface_reset_target();
    r.fill_rect(0, 0, 100, 50, red, 1);  // the screen: not the surface

    EXPECT_EQ(at(20, 20), opaque_red);
    EXPECT_EQ(at(29, 19), opaque_red) << "centre 9.5 from the circle's";
    EXPECT_EQ(at(30, 19), 0u) << "centre 10.5 away";
    EXPECT_EQ(at(60, 10), 0xff0000ffu);
    EXPECT_EQ(at(69, 19), 0xff0000ffu);
    EXPECT_EQ(at(70, 19), 0u);
    EXPECT_EQ(at(59, 10), 0u);
    EXPECT_EQ(at(50, 40), 0u);
    EXPECT_EQ(platform.circles_last_frame(), 1);
}

TEST_F(HeadlessSurface, SubtractingWhiteLeavesTransparencyAndNormalBlendingLaysColourOver) {
    r.surface_set_target(canvas);
    r.fill_rect(0, 0, 100, 50, red, 1);
    // The blend mode stays until it is set again, so it goes back to normal before the blue is
    // laid over. Subtracting white takes the alpha away along with the colour.
    r.set_blend(rt::BlendMode::subtract);
    r.fill_circle(50, 25, 10, rt::white, 1);
    r.set_blend(rt::BlendMode::normal);
    r.fill_rect(0, 0, 10, 10, rt::rgb(0x0000ff), 0.5);
    EXPECT_EQ(at(50, 25), 0u);
    EXPECT_EQ(at(30, 25), opaque_red);
    EXPECT_EQ(at(5, 5), 0xff800080u) << "half blue over opaque red";
    r.surface_clear(canvas);
    EXPECT_EQ(at(30, 25), 0u);
}

TEST_F(HeadlessSurface, ALongRunOfShapesBeforeAnyReadLandsInOrder) {
    r.surface_set_target(canvas);
    for (int i = 0; i < 100'000; ++i) {
        // A radius of 0.4 around a pixel's centre covers that pixel alone. As 100 is even, each
        // column gets one colour on every pass: 98 red, 99 white.
        r.fill_circle(i % 100 + 0.5, 10.5, 0.4, i % 2 == 0 ? red : rt::white, 1);
    }
    EXPECT_EQ(at(98, 10), opaque_red);
    EXPECT_EQ(at(99, 10), 0xffffffffu);
}

TEST_F(HeadlessSurface, ASurfaceThatCannotBeMadeIsNoneAndCallsOnNoneAreCounted) {
    platform.refuse_surfaces(true);
    EXPECT_EQ(r.surface_create(10, 10), 0);
    platform.refuse_surfaces(false);
    EXPECT_EQ(r.surface_create(0, 10), 0);
    EXPECT_EQ(platform.stray_surface_calls(), 0);

    r.surface_set_target(0);
    r.fill_circle(5, 5, 3, red, 1);  // to the screen
    r.surface_clear(0);
    r.draw_surface(0, 0, 0);
    r.surface_free(canvas);
    r.surface_free(canvas);
    // The four are the target, the clear and the draw on surface 0, and the second free of the
    // canvas. Failed creations, the existence check and reading a pixel of a freed surface add
    // nothing.
    EXPECT_EQ(platform.stray_surface_calls(), 4);
    EXPECT_FALSE(r.surface_exists(canvas));
    EXPECT_EQ(at(5, 5), 0u);
}

TEST_F(HeadlessSurface, FreeingTheTargetSendsDrawingBackToTheScreen) {
    // Same size as the canvas, so a circle that went to the wrong surface would show up at the
    // same pixel.
    const rt::SurfaceId other = r.surface_create(100, 50);
    r.surface_set_target(canvas);
    r.surface_free(canvas);
    r.fill_circle(20, 20, 10, red, 1);
    EXPECT_EQ(platform.surface_pixel(other, 20, 20), 0u);
    r.surface_set_target(other);
    // Takes away every surface at once, the current target included; the canvas was freed before,
    // so none are left.
    platform.lose_surfaces();
    r.fill_circle(20, 20, 10, red, 1);  // no surface to land in, and no crash
    EXPECT_EQ(platform.surface_count(), 0);
}

}  // namespace
