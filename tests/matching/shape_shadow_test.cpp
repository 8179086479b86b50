// Shape shadows frame by frame: the pieces grow in, are dragged onto their shadows, leave
// their placed shapes and bring the next piece of their chain; a solved room cheers and
// leads on.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/geometry.h"
#include "tests/matching/matching_fixture.h"

namespace {

using namespace matching_test;
using matching::next_piece_x;
using matching::next_piece_y;

// Room 01 holds chain 1: the arrow in the middle, its shadow bottom left, the cross's top
// right, the circle's top left and the crescent's bottom right.
constexpr double arrow_x = 400;
constexpr double arrow_y = 800;
constexpr double half = 180;  // half a shadow's box

class ShapeShadows : public DragRoom {
protected:
    // The piece standing in the room, dragged onto its own shadow: pressed in frame f,
    // released in frame f + 2.
    void fill_next(std::int64_t f) {
        rt::Instance* piece = nullptr;
        for (const auto& m : matching::shape_pieces()) {
            if (rt::Instance* p = first(m.name)) piece = p;
        }
        ASSERT_NE(piece, nullptr);
        const std::string target = "obj_shadow_" + piece->type().name.substr(10);
        const rt::Instance* shadow = first(target);
        ASSERT_NE(shadow, nullptr) << target;
        drag(f, piece->x, piece->y, shadow->x, shadow->y, f + 2);
    }
    // The kinds of trace event of frame k of the room, in the order they came.
    std::vector<std::string> sound_events_at(std::int64_t k) const {
        std::vector<std::string> out;
        for (const rt::TraceEvent& e : sim->trace()) {
            if (e.frame == start + k && (e.kind == "play" || e.kind == "stopall")) {
                out.push_back(e.kind == "play" ? e.text : "stopall");
            }
        }
        return out;
    }
};

TEST_F(ShapeShadows, TheChainHeadGrowsInFromNothingWithItsSound) {
    enter("rm_shapes_shadow_01");
    EXPECT_EQ(voices(), (std::vector<Voice>{{"snd_work_open_shape", 0, 0}}));
    struct Grown {
        int updates;
        double scale;
    };
    for (const Grown g : {Grown{1, 0.05}, Grown{2, 0.0975}, Grown{3, 0.142625}, Grown{5, 0.2262},
                          Grown{10, 0.4013}, Grown{14, 0.5123}, Grown{30, 0.7854},
                          Grown{45, 0.9006}, Grown{60, 0.9539}, Grown{90, 0.9901}}) {
        step_to(g.updates);
        const rt::Instance* arrow = first("obj_color_arrow");
        EXPECT_NEAR(arrow->xscale, g.scale, 5e-5) << g.updates;
        EXPECT_NEAR(arrow->xscale, 1 - std::pow(0.95, g.updates), 1e-12) << g.updates;
        EXPECT_EQ(arrow->yscale, arrow->xscale);
        expect_at(arrow, next_piece_x, next_piece_y, arrow->xscale, -2);
    }
    EXPECT_LT(first("obj_color_arrow")->xscale, 1);
}

TEST_F(ShapeShadows, APressHoldsThePieceWithoutResizingIt) {
    enter("rm_shapes_shadow_01");
    press_at(20, next_piece_x + 30, next_piece_y + 20);
    const rt::Instance* arrow = first("obj_color_arrow");
    expect_at(arrow, next_piece_x + 30, next_piece_y + 20, 1 - std::pow(0.95, 20), -2);
    EXPECT_TRUE(voices_named("snd_work_open_shape").size() == 1);  // no sound on a press
    EXPECT_TRUE(stop_alls().empty());
}

TEST_F(ShapeShadows, EveryReleaseAnywhereStopsAllSoundsHeldOrNot) {
    enter("rm_shapes_shadow_01");
    tap_at(10, 11, 1300, 600);  // on empty ground, while the arrow's sound plays
    tap_at(20, 21, 1856, 64);   // on the close button
    EXPECT_EQ(stop_alls(), (std::vector<std::int64_t>{11, 21}));
    expect_at(first("obj_color_arrow"), next_piece_x, next_piece_y, 1 - std::pow(0.95, 21), -2);
}

TEST_F(ShapeShadows, AFillLeavesThePlacedShapeAndBringsTheNextPieceWhichHearsNothing) {
    enter("rm_shapes_shadow_01");
    drag(40, next_piece_x, next_piece_y, arrow_x + 50, arrow_y - 60, 44);
    EXPECT_EQ(count("obj_color_arrow") + count("obj_shadow_arrow"), 0);
    expect_at(first("obj_color_arrow_dummy"), arrow_x, arrow_y, 1, 0);
    expect_at(first("obj_color_cross"), next_piece_x, next_piece_y, 0.05, -2);
    // The release stopped all sounds before the cross came; the cross heard nothing of it.
    EXPECT_EQ(sound_events_at(44), (std::vector<std::string>{"stopall", "snd_work_open_shape"}));
    EXPECT_TRUE(sounding("snd_work_open_shape"));
    move_at(45, 1200, 900);  // the finger that brought it does not carry it
    expect_at(first("obj_color_cross"), next_piece_x, next_piece_y, 0.0975, -2);
    EXPECT_EQ(count(matching::shadow_timer), 0);
}

// Drops of the arrow; its shadow's box covers 220 to 580 across and 620 to 980 down, edges
// included, whatever the outline of the picture inside it.
struct Drop {
    const char* name;
    double x;
    double y;
    bool hits;
};
void PrintTo(const Drop& c, std::ostream* os) {
    *os << c.name;
}

class ArrowDrop : public ShapeShadows, public testing::WithParamInterface<Drop> {};

TEST_P(ArrowDrop, HitsByThePiecesOriginInItsShadowsBox) {
    enter("rm_shapes_shadow_01");
    drag(40, next_piece_x, next_piece_y, GetParam().x, GetParam().y, 43);
    EXPECT_EQ(count("obj_shadow_arrow") == 0, GetParam().hits);
    if (!GetParam().hits) {
        expect_at(first("obj_color_arrow"), next_piece_x, next_piece_y, 1 - std::pow(0.95, 43), -2);
        EXPECT_EQ(count("obj_color_cross"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ArrowDrop,
    testing::Values(Drop{"OnItsShadow", arrow_x, arrow_y, true},
                    Drop{"OnTheEdgeOfTheBox", arrow_x + half, arrow_y, true},
                    Drop{"InTheBoxCornerOutsideTheOutline", arrow_x - half + 2, arrow_y - half + 2,
                         true},
                    Drop{"JustOutsideTheBox", arrow_x + half + 1, arrow_y, false},
                    Drop{"OnTheCrossShadow", 1520, 300, false},
                    Drop{"OnEmptyGround", 960, 900, false}),
    [](const testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

TEST_F(ShapeShadows, APieceDroppedWhileStillSmallFillsItsShadow) {
    enter("rm_shapes_shadow_01");
    drag(2, next_piece_x, next_piece_y, arrow_x, arrow_y, 4);
    EXPECT_EQ(count("obj_shadow_arrow"), 0);
    expect_at(first("obj_color_arrow_dummy"), arrow_x, arrow_y, 1, 0);
}

TEST_F(ShapeShadows, TheLastFillCheersAndLeadsOnAHundredFramesLater) {
    enter("rm_shapes_shadow_01");
    fill_next(100);
    fill_next(110);
    fill_next(120);
    EXPECT_EQ(count(matching::shadow_timer), 0);
    const rt::Instance* crescent = first("obj_color_crescent");
    ASSERT_NE(crescent, nullptr);
    fill_next(130);  // released in frame 132
    EXPECT_EQ(sim->all(matching::shadow_timer).size(), 1u);
    expect_at(first(matching::shadow_timer), 1520, 800, 1, 0);
    EXPECT_EQ(sound_events_at(132), (std::vector<std::string>{"stopall", "snd_yeah"}));
    EXPECT_TRUE(sounding("snd_yeah"));
    for (const char* shape : {"arrow", "cross", "circle", "crescent"}) {
        EXPECT_EQ(count(std::string("obj_color_") + shape + "_dummy"), 1) << shape;
        EXPECT_EQ(count(std::string("obj_color_") + shape), 0) << shape;
    }
    step_to(231);
    EXPECT_EQ(sim->room(), "rm_shapes_shadow_01");
    step_to(232);
    EXPECT_EQ(sim->room(), "rm_shapes_shadow_02");
}

TEST_F(ShapeShadows, TheLastRoomLeadsBackToTheFirst) {
    enter("rm_shapes_shadow_04");
    for (int k = 0; k < 4; ++k) fill_next(100 + 10 * k);
    ASSERT_EQ(count(matching::shadow_timer), 1);
    step_to(232);
    EXPECT_EQ(sim->room(), "rm_shapes_shadow_01");
}

TEST_F(ShapeShadows, TheCloseButtonLeavesDuringTheHundredFramesAndNoJumpFollows) {
    enter("rm_shapes_shadow_02");
    for (int k = 0; k < 4; ++k) fill_next(100 + 10 * k);
    tap_at(141, 142, 1856, 64);
    step_to(145);
    EXPECT_EQ(sim->room(), "rm_shapes_shadow_02");
    step_to(146);
    EXPECT_EQ(sim->room(), "rm_sub4");
    sim->step(150);
    EXPECT_EQ(sim->room(), "rm_sub4");
}

TEST_F(ShapeShadows, LeavingEarlyLeavesNoPlacedShapeAndBringsNoPiece) {
    enter("rm_shapes_shadow_03");
    tap_at(5, 6, 1856, 64);
    step_to(10);
    ASSERT_EQ(sim->room(), "rm_sub4");
    EXPECT_EQ(voices_named("snd_work_open_shape").size(), 1u);  // the head's, at the start
    EXPECT_EQ(count("obj_color_rectangle_dummy"), 0);
}

class ShadowBench : public ShapeShadows {};

// The shapes' close button rests at the scales it is placed with and grows from them.
TEST_F(ShadowBench, TheCloseButtonRestsAtThePlacedScales) {
    rt::Placement close = kit::at("obj_shapes_close", 1856, 64);
    close.xscale = 0.8;
    close.yscale = 0.9;
    open({close});
    press_at(2, 1856, 64);
    EXPECT_DOUBLE_EQ(first("obj_shapes_close")->xscale, 1.1);
    EXPECT_DOUBLE_EQ(first("obj_shapes_close")->yscale, 1.2);
    release_at(3);
    EXPECT_DOUBLE_EQ(first("obj_shapes_close")->xscale, 0.8);
    EXPECT_DOUBLE_EQ(first("obj_shapes_close")->yscale, 0.9);
    step_to(7);
    EXPECT_EQ(sim->room(), "rm_sub4");
}

TEST_F(ShadowBench, AHitTakesEveryShadowOfItsShapeAndEachBringsItsNextPiece) {
    open({kit::at("obj_shadow_arrow", 300, 800), kit::at("obj_shadow_arrow", 1600, 800),
          kit::at("obj_color_arrow", 960, 200)});
    drag(30, 960, 200, 300, 800, 33);
    EXPECT_EQ(count("obj_shadow_arrow"), 0);
    const auto placed = sim->all("obj_color_arrow_dummy");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->x, 300);
    EXPECT_EQ(placed[1]->x, 1600);
    EXPECT_EQ(count("obj_color_cross"), 2);
    EXPECT_EQ(count(matching::shadow_timer), 1);  // no shadow of any kind is left here
}

// What each room holds: chain k in room k, its head in the middle and its four shadows
// behind it, none of whose boxes holds the middle, and the close button.
TEST_F(ShapeShadows, EachRoomHoldsOneChain) {
    const auto& chains = matching::shadow_chains();
    for (std::size_t k = 0; k < chains.size(); ++k) {
        const std::string room = "rm_shapes_shadow_0" + std::to_string(k + 1);
        SCOPED_TRACE(room);
        enter(room);
        int pieces = 0;
        int shadows = 0;
        for (const auto& m : matching::shape_pieces()) pieces += count(m.name);
        for (const auto& m : matching::shadows()) shadows += count(m.name);
        EXPECT_EQ(pieces, 1);
        EXPECT_EQ(shadows, 4);
        const rt::Instance* head = first(matching::piece_name(chains[k][0].shape));
        ASSERT_NE(head, nullptr);
        for (const matching::ShapeRow& row : chains[k]) {
            const rt::Instance* shadow = first(matching::shadow_name(row.shape));
            ASSERT_NE(shadow, nullptr) << row.shape;
            EXPECT_GT(shadow->depth, head->depth);
            EXPECT_GT(shadow->depth, 0);  // behind the placed shapes too
            EXPECT_FALSE(rt::point_in_instance(*shadow, next_piece_x, next_piece_y)) << row.shape;
            EXPECT_FALSE(rt::point_in_instance(*shadow, head->xstart, head->ystart)) << row.shape;
        }
        expect_at(first("obj_shapes_close"), 1856, 64, 1, 0);
    }
}

}  // namespace
