// The wrong-pick shake's offsets, frame by frame.
#include "kit/shake.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/instance.h"

namespace {

// Steps a shake from x = 100 and records the distance from xstart after each step, so the loop
// ends with the frame in which shaking() turns false. The cap of 40 makes an endless shake fail
// its comparison instead of hanging the test.
std::vector<double> offsets(int amplitude) {
    rt::Instance item;
    item.xstart = item.x = 100;
    kit::Shake shake(amplitude);
    shake.start();
    std::vector<double> out;
    for (int frame = 0; frame < 40 && shake.shaking(); ++frame) {
        shake.step(item);
        out.push_back(item.x - item.xstart);
    }
    return out;
}

TEST(Shake, AmplitudeFiveTakesElevenFrames) {
    EXPECT_EQ(offsets(5), (std::vector<double>{-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0}));
}

TEST(Shake, AmplitudeTenTakesTwentyOneFramesAndEndsAtItsStart) {
    const std::vector<double> run = offsets(10);
    ASSERT_EQ(run.size(), 21u);
    EXPECT_EQ(run.front(), -2);
    EXPECT_EQ(run[4], -10);
    EXPECT_EQ(run[15], 10);
    EXPECT_EQ(run.back(), 0);
}

TEST(Shake, ARestartBeginsAgainFromTheStart) {
    rt::Instance item;
    kit::Shake shake(5);
    shake.start();
    // Six steps leave the item at 1, where a seventh would give 3. The expected -2 shows that the
    // restart measures from xstart, not from the current x, which would give -1.
    for (int i = 0; i < 6; ++i) shake.step(item);
    shake.start();
    shake.step(item);
    EXPECT_EQ(item.x, -2);
}

}  // namespace
