// From each sequence box of its menu through 20 rooms of its chain, answering right each
// time, and back by the close button; the harness fails the walk on any request for a room
// that does not exist. And the next-room timers draw every room of their chain.
#include <gtest/gtest.h>

#include <map>

#include "tests/shell/shell_fixture.h"
#include "tests/tapgames/patterns/pattern_fixture.h"

namespace {

struct WalkCase {
    const char* menu;
    int box;
    const tapgames::PatternVariant& (*variant)();
};

const WalkCase walks[] = {{"rm_sub1", 5, pattern_test::numbers},
                          {"rm_sub2", 6, pattern_test::letters}};

class SequenceWalk : public shell_test::Menu, public testing::WithParamInterface<WalkCase> {
protected:
    std::size_t rooms_started() const { return sim.events("room").size(); }
};

TEST_P(SequenceWalk, TwentyRightAnswersFromTheMenuBoxAndBack) {
    const WalkCase& c = GetParam();
    const tapgames::PatternVariant& variant = c.variant();
    enter(c.menu);
    settle();
    open_box(c.box);
    ASSERT_EQ(sim.room(), variant.room_prefix + "1");
    for (int visit = 0; visit < 20; ++visit) {
        const std::string room = sim.room();
        SCOPED_TRACE(room);
        const tapgames::PatternRow* row = tapgames::row_of(variant, room);
        ASSERT_NE(row, nullptr);
        sim.step(10);
        const rt::Instance& right = sim.only(variant.button(row->missing()));
        const std::int64_t release = sim.frame() + 2;
        const std::size_t started = rooms_started();
        sim.tap(right.x, right.y);
        EXPECT_EQ(sim.sounds_since(release).front(),
                  (harness::PlayedSound{variant.voice(row->missing()), 10, release}));
        for (int f = 0; f < variant.next_room.delay && rooms_started() == started; ++f) sim.step();
        ASSERT_EQ(rooms_started(), started + 1);
        EXPECT_EQ(sim.events("room").back().frame, release + variant.next_room.delay);
    }
    const rt::Instance& close = sim.only(variant.close_button);
    sim.tap(close.x, close.y);
    sim.step(10);
    EXPECT_EQ(sim.room(), c.menu);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SequenceWalk, testing::ValuesIn(walks),
                         [](const auto& info) { return std::string(info.param.menu); });

// Many jumps of a chain's timer, each from the room it landed in: every room of the chain
// comes, about equally often, and no other.
TEST(NextRoomTimer, DrawsEveryRoomOfItsChainUniformly) {
    for (const tapgames::PatternVariant& v : tapgames::pattern_variants()) {
        SCOPED_TRACE(v.room_prefix);
        harness::Sim sim;
        sim.goto_room(v.room_prefix + "1");
        const int rooms = static_cast<int>(v.rows().size());
        const int jumps = 10 * rooms;
        std::map<std::string, int> landed;
        for (int j = 0; j < jumps; ++j) {
            sim.game().create(v.next_room.name, 10, 10, 0);
            const std::size_t started = sim.events("room").size();
            sim.step(v.next_room.delay);
            ASSERT_EQ(sim.events("room").size(), started + 1);
            ++landed[sim.room()];
        }
        EXPECT_EQ(landed.size(), static_cast<std::size_t>(rooms));
        for (const auto& [room, times] : landed) {
            EXPECT_NE(tapgames::row_of(v, room), nullptr) << room;
            EXPECT_GE(times, 2) << room;
            EXPECT_LE(times, 25) << room;
        }
    }
}

}  // namespace
