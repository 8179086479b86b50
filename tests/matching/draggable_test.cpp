// What the number cards and the shapes share as drag pieces: every piece hears every
// release, so one resting on its own target is matched by a tap anywhere, and one that
// finds no target left brings the timer, hit or miss.
#include <gtest/gtest.h>

#include "tests/matching/matching_fixture.h"

namespace {

using namespace matching_test;

struct Resting {
    const char* name;
    rt::Placement piece;
    rt::Placement target;
    rt::Placement other_target;  // of another piece, so that no timer comes
    const char* left_behind;
};

void PrintTo(const Resting& c, std::ostream* os) {
    *os << c.name;
}

class RestingOnItsTarget : public DragRoom, public testing::WithParamInterface<Resting> {};

TEST_P(RestingOnItsTarget, IsMatchedByAReleaseAnywhere) {
    const Resting& c = GetParam();
    open({c.target, c.piece, c.other_target});
    tap_at(10, 11, 1500, 1000);
    EXPECT_EQ(count(c.piece.type), 0);
    EXPECT_EQ(count(c.target.type), 0);
    EXPECT_EQ(count(c.left_behind), 1);
    EXPECT_EQ(count(matching::matching_timer) + count(matching::shadow_timer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, RestingOnItsTarget,
    testing::Values(Resting{"Card", kit::at("obj_matching_top_07", 500, 400),
                            kit::at("obj_matching_7", 500, 700),
                            kit::at("obj_matching_8", 1400, 700), "obj_matching_dump_07"},
                    Resting{"Shape", kit::at("obj_color_heart", 520, 480),
                            kit::at("obj_shadow_heart", 500, 500),
                            kit::at("obj_shadow_star", 1400, 500), "obj_color_heart_dummy"}),
    [](const testing::TestParamInfo<Resting>& info) { return std::string(info.param.name); });

// The no-target-left test runs after every release, a miss too: a piece in a room without
// any target of its activity brings the timer at the first release, where it stands.
struct Alone {
    const char* name;
    rt::Placement piece;
    const char* timer;
};

void PrintTo(const Alone& c, std::ostream* os) {
    *os << c.name;
}

class WithNoTargetLeft : public DragRoom, public testing::WithParamInterface<Alone> {};

TEST_P(WithNoTargetLeft, APieceBringsTheTimerAtAMiss) {
    const Alone& c = GetParam();
    open({c.piece});
    step_to(9);
    EXPECT_EQ(count(c.timer), 0);
    tap_at(10, 11, 1500, 1000);
    EXPECT_EQ(count(c.piece.type), 1);
    EXPECT_EQ(sim->all(c.timer).size(), 1u);
    expect_at(first(c.timer), c.piece.x, c.piece.y, 1, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, WithNoTargetLeft,
    testing::Values(Alone{"Card", kit::at("obj_matching_top_07", 500, 400),
                          matching::matching_timer},
                    Alone{"Shape", kit::at("obj_color_heart", 520, 480), matching::shadow_timer}),
    [](const testing::TestParamInfo<Alone>& info) { return std::string(info.param.name); });

}  // namespace
