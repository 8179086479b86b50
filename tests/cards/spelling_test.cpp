#include <gtest/gtest.h>

#include <array>

#include "app/app_catalogue.h"
#include "cards/grow_in_tile.h"
#include "tests/harness/room_test.h"

namespace {

using harness::PlayedSound;
using Room = harness::RoomTest;

constexpr double tolerance = 1e-9;

class Spelling : public Room {
protected:
    // The grow-in tiles in placement order: the number, then the letters.
    std::vector<rt::Instance*> tiles() const { return sim->all("obj_buttons"); }
    cards::LetterTile& letter(std::size_t k) const {
        return *static_cast<cards::LetterTile*>(tiles().at(k));
    }
    // A quick tap on the middle of tile k: pressed and lifted in room frame f.
    void press_tile_at(std::int64_t f, std::size_t k) {
        const rt::Instance& tile = *tiles().at(k);
        step_to(f - 1);
        sim->press(tile.x, tile.y);
        sim->release();
        sim->step();
    }
};

struct GrowCase {
    const char* room;
    const char* number;
    double scale;
    int frames;  // of growing, per tile
};

class GrowIn : public Spelling, public testing::WithParamInterface<GrowCase> {};

// Tile k starts on frame 1 + kD, says its sound on frame 27 + kD at width 0.405 and is
// full size on frame (k + 1)D; the next starts on the frame after.
TEST_P(GrowIn, TilesGrowOneAfterAnotherAndSpeakAtWidthPointFour) {
    const GrowCase c = GetParam();
    enter(c.room);
    const std::vector<rt::Instance*> all = tiles();
    for (const rt::Instance* tile : all) EXPECT_EQ(tile->xscale, 0.0);
    const int d = c.frames;
    std::vector<PlayedSound> voices;
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE("tile " + std::to_string(k));
        const int first = 1 + static_cast<int>(k) * d;
        step_to(first - 1);
        EXPECT_EQ(all[k]->xscale, 0.0);
        step_to(first);
        EXPECT_NEAR(all[k]->xscale, 0.015, tolerance);
        step_to(first + 25);
        EXPECT_NEAR(all[k]->xscale, 0.39, tolerance);
        step_to(first + 26);
        EXPECT_NEAR(all[k]->xscale, 0.405, tolerance);
        EXPECT_NEAR(all[k]->yscale, 0.405, tolerance);
        step_to(first + d - 2);
        EXPECT_LT(all[k]->xscale, c.scale);
        step_to(first + d - 1);
        EXPECT_EQ(all[k]->xscale, c.scale);
        EXPECT_EQ(all[k]->yscale, c.scale);
        if (k + 1 < all.size()) {
            EXPECT_EQ(all[k + 1]->xscale, 0.0);
        }
        voices.push_back(heard(k == 0 ? c.number : all[k]->type().sounds.front(), 1, first + 26));
    }
    step_to(static_cast<int>(all.size()) * d + 100);
    std::vector<PlayedSound> said;
    for (const PlayedSound& s : sounds()) {
        if (s.frame != start + 10) said.push_back(s);  // the room voice's own
    }
    EXPECT_EQ(said, voices);
    for (const rt::Instance* tile : all) EXPECT_EQ(tile->xscale, c.scale);
}

std::string grow_room(const testing::TestParamInfo<GrowCase>& info) {
    return info.param.room;
}

INSTANTIATE_TEST_SUITE_P(TargetScales, GrowIn,
                         testing::Values(GrowCase{"rm_spellings_20", "snd_numbers_20", 1, 67},
                                         GrowCase{"rm_spellings_21", "snd_numbers_21", 0.9, 60},
                                         GrowCase{"rm_spellings_22", "snd_numbers_22", 0.9, 60},
                                         GrowCase{"rm_spellings_23", "snd_numbers_23", 0.8, 54},
                                         GrowCase{"rm_spellings_100", "snd_numbers_100", 0.8, 54}),
                         grow_room);

TEST(SpellingScale, ByRoom) {
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_01"), 1);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_20"), 1);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_21"), 0.9);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_22"), 0.9);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_23"), 0.8);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_100"), 0.8);
    EXPECT_EQ(cards::spelling_target_scale("rm_spellings_1"), 1);
    EXPECT_EQ(cards::spelling_target_scale("rm_numbers_50"), 1);
}

TEST_F(Spelling, TheRoomSaysItsNumberTwiceAsItStartsAndSpellsItsWord) {
    enter("rm_spellings_07");
    step_to(6 * 67);
    EXPECT_EQ(sounds(), (std::vector<PlayedSound>{
                            heard("snd_numbers_07", 1, 10), heard("snd_numbers_07", 1, 27),
                            heard("snd_alpha_s", 1, 94), heard("snd_alpha_e", 1, 161),
                            heard("snd_alpha_v", 1, 228), heard("snd_alpha_e", 1, 295),
                            heard("snd_alpha_n", 1, 362)}));
    EXPECT_EQ(stops_since(0), 0);
}

TEST_F(Spelling, TheNumberTileTakesNoPress) {
    enter("rm_spellings_07");
    step_to(80);
    const std::size_t before = sounds().size();
    press_tile_at(81, 0);
    step_to(90);
    EXPECT_EQ(sounds().size(), before);
    EXPECT_EQ(tiles()[0]->xscale, 1.0);
}

// The press wiggle of a full-size letter tile, frame by frame from the press: how far the
// width and the height stand from the target scale, in hundredths.
constexpr std::array<std::array<int, 2>, 40> first_wiggle{{
    {-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-4, 5}, {-3, 4}, {-2, 3}, {-1, 2}, {0, 1}, {0, 0},
    {1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, -4}, {4, -3}, {3, -2}, {2, -1}, {1, 0}, {0, 0},
    {-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-4, 5}, {-3, 4}, {-2, 3}, {-1, 2}, {0, 1}, {0, 0},
    {1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, -4}, {4, -3}, {3, -2}, {2, -1}, {1, 0}, {0, 0},
}};

struct WiggleCase {
    const char* room;
    double scale;
};

class Wiggle : public Spelling, public testing::WithParamInterface<WiggleCase> {
protected:
    // Follows the wiggle of tile k pressed in frame f; `late` is 1 for a wiggle that starts
    // in its rest phase and so spends one still frame first.
    void expect_wiggle(std::size_t k, std::int64_t f, int late) {
        const double s = GetParam().scale;
        const cards::LetterTile& tile = letter(k);
        for (int i = 0; i < late; ++i) {
            step_to(f + i);
            EXPECT_EQ(tile.xscale, s);
            EXPECT_EQ(tile.yscale, s);
        }
        for (std::size_t i = 0; i < first_wiggle.size(); ++i) {
            SCOPED_TRACE("wiggle frame " + std::to_string(i + 1));
            step_to(f + late + static_cast<std::int64_t>(i));
            EXPECT_NEAR(tile.xscale, s + first_wiggle[i][0] / 100.0, tolerance);
            EXPECT_NEAR(tile.yscale, s + first_wiggle[i][1] / 100.0, tolerance);
            EXPECT_EQ(tile.wiggling(), i + 1 < first_wiggle.size());
        }
        EXPECT_EQ(tile.xscale, s);
        EXPECT_EQ(tile.yscale, s);
    }
};

TEST_P(Wiggle, APressedLetterSaysItselfAndWigglesTwiceAroundTheTargetScale) {
    enter(GetParam().room);
    const std::int64_t settled = static_cast<std::int64_t>(tiles().size()) * 67 + 5;
    step_to(settled);
    const std::size_t k = 2;
    const std::string letter_sound = tiles()[k]->type().sounds.front();
    press_tile_at(settled + 1, k);
    EXPECT_EQ(sounds().back(), heard(letter_sound, 0, settled + 1));
    expect_wiggle(k, settled + 1, 0);
    const std::size_t said = sounds().size();
    // A later press wiggles again, one still frame longer; presses during it do nothing,
    // its last frame included.
    const std::int64_t again = settled + 60;
    press_tile_at(again, k);
    EXPECT_EQ(sounds().size(), said + 1);
    EXPECT_EQ(sounds().back(), heard(letter_sound, 0, again));
    press_tile_at(again + 10, k);
    press_tile_at(again + 40, k);
    EXPECT_EQ(sounds().size(), said + 1);
    step_to(again + 41);
    EXPECT_FALSE(letter(k).wiggling());
    press_tile_at(again + 42, k);
    EXPECT_EQ(sounds().size(), said + 2);
}

TEST_P(Wiggle, ASecondWiggleStartsWithAStillFrame) {
    enter(GetParam().room);
    const std::int64_t settled = static_cast<std::int64_t>(tiles().size()) * 67 + 5;
    const std::size_t k = 1;
    press_tile_at(settled, k);
    step_to(settled + 50);
    press_tile_at(settled + 51, k);
    expect_wiggle(k, settled + 51, 1);
}

INSTANTIATE_TEST_SUITE_P(TargetScales, Wiggle,
                         testing::Values(WiggleCase{"rm_spellings_03", 1},
                                         WiggleCase{"rm_spellings_21", 0.9},
                                         WiggleCase{"rm_spellings_40", 0.8}),
                         [](const testing::TestParamInfo<WiggleCase>& info) {
                             return std::string(info.param.room);
                         });

// A press on the second frame of a tile's growing, at target scale 1: the height runs
// ahead of the width until the width reaches full size on the tile's 74th frame.
TEST_F(Spelling, APressWhileGrowingStretchesTheHeightAheadUntilFullSize) {
    enter("rm_spellings_03");  // "three": tile 1 is the t, growing from frame 68
    const std::int64_t first = 68;
    press_tile_at(first + 1, 1);
    const cards::LetterTile& t = letter(1);
    EXPECT_EQ(sounds().back(), heard("snd_alpha_t", 0, first + 1));
    double highest = 0;
    for (std::int64_t f = first + 1; f < first + 73; ++f) {
        step_to(f);
        highest = std::max(highest, t.yscale);
        EXPECT_LT(t.xscale, 1.0);
    }
    EXPECT_NEAR(highest, 1.2, 0.011);
    step_to(first + 73);  // its 74th frame of growing
    EXPECT_EQ(t.xscale, 1.0);
    EXPECT_EQ(t.yscale, 1.0);
    EXPECT_EQ(sounds_named("snd_alpha_t"),
              (std::vector<PlayedSound>{heard("snd_alpha_t", 0, first + 1),
                                        heard("snd_alpha_t", 1, first + 49)}));
    EXPECT_EQ(tiles()[2]->xscale, 0.0);
    step_to(first + 74);
    EXPECT_NEAR(tiles()[2]->xscale, 0.015, tolerance);
    step_to(first + 102);  // 103 frames counting the press
    EXPECT_TRUE(t.wiggling());
    step_to(first + 103);
    EXPECT_FALSE(t.wiggling());
    EXPECT_EQ(t.xscale, 1.0);
    EXPECT_EQ(t.yscale, 1.0);
}

TEST_F(Spelling, APressOnAFullSizeTileLeavesTheLaterTilesTimingAlone) {
    enter("rm_spellings_03");
    press_tile_at(140, 1);  // the t is full size at 134; the h grows from 135
    step_to(6 * 67 + 1);
    EXPECT_EQ(sounds_named("snd_alpha_h"),
              (std::vector<PlayedSound>{heard("snd_alpha_h", 1, 27 + 2 * 67)}));
    EXPECT_EQ(sounds_named("snd_alpha_e"),
              (std::vector<PlayedSound>{heard("snd_alpha_e", 1, 27 + 4 * 67),
                                        heard("snd_alpha_e", 1, 27 + 5 * 67)}));
    for (const rt::Instance* tile : tiles()) EXPECT_EQ(tile->xscale, 1.0);
}

TEST_F(Spelling, TwoTilesOfOneLetterWiggleAlone) {
    enter("rm_spellings_03");  // "three": the e's are tiles 4 and 5
    step_to(6 * 67 + 1);
    press_tile_at(6 * 67 + 2, 4);
    EXPECT_TRUE(letter(4).wiggling());
    EXPECT_FALSE(letter(5).wiggling());
    EXPECT_EQ(tiles()[5]->xscale, 1.0);
}

// Outside the spelling rooms: the number tile grows in silently, a letter tile still says
// its letter, both at target scale 1.
TEST(GrowInTiles, OutsideTheChainTheNumberTileIsSilentAndLettersStillSpeak) {
    rt::Catalogue catalogue = rooms::app_catalogue();
    catalogue.rooms.push_back(
        {.name = "rm_elsewhere",
         .placements = {{.type = "obj_num_spelling_audio",
                         .x = 600,
                         .y = 500,
                         .picture = "spr_spell_number_7"},
                        {.type = "obj_num_spell_k", .x = 1200, .y = 500, .xscale = 2}}});
    auto sim = std::make_unique<harness::Sim>(std::move(catalogue));
    sim->goto_room("rm_elsewhere");
    const std::int64_t start = sim->frame();
    EXPECT_EQ(sim->first("obj_num_spell_k")->xscale, 0.0);  // placed at 2, starts at 0
    sim->step(200);
    const std::vector<PlayedSound> expected{{"snd_alpha_k", 1, start + 94}};
    EXPECT_EQ(sim->sounds_since(start + 1), expected);
    EXPECT_EQ(sim->first("obj_num_spelling_audio")->xscale, 1.0);
    EXPECT_EQ(sim->first("obj_num_spell_k")->xscale, 1.0);
}

struct LastFramesCase {
    const char* room;
    double scale;
    int frames;
    int pressed_on;  // frame of the tile's own growing
};

class PressInTheLastFrames : public Spelling, public testing::WithParamInterface<LastFramesCase> {};

// There the growing and the wiggle would undo each other for ever: the tile grows only
// until it first reaches full size, then the wiggle alone moves it.
TEST_P(PressInTheLastFrames, TheTileSettlesGrownAndTheRestGrowIn) {
    const LastFramesCase c = GetParam();
    enter(c.room);
    const std::size_t k = 1;
    const std::int64_t press = 1 + c.frames + c.pressed_on - 1;
    press_tile_at(press, k);
    const std::vector<rt::Instance*> all = tiles();
    step_to(press + 80);
    EXPECT_FALSE(letter(k).wiggling());
    EXPECT_EQ(all[k]->xscale, c.scale);
    EXPECT_EQ(all[k]->yscale, c.scale);
    EXPECT_GT(all[k + 1]->xscale, 0.0);
    step_to(press + 80 + static_cast<std::int64_t>(all.size()) * c.frames);
    for (const rt::Instance* tile : all) {
        EXPECT_EQ(tile->xscale, c.scale);
        EXPECT_EQ(tile->yscale, c.scale);
    }
    for (std::size_t i = 1; i < all.size(); ++i) {
        bool said = false;
        for (const PlayedSound& s : sounds()) {
            said = said ||
                   (s.name == all[i]->type().sounds.front() && s.priority == 1 && s.frame > start);
        }
        EXPECT_TRUE(said) << "tile " << i;
    }
    // It takes presses again.
    const std::size_t before = sounds().size();
    press_tile_at(sim->frame() - start + 1, k);
    EXPECT_EQ(sounds().size(), before + 1);
    EXPECT_TRUE(letter(k).wiggling());
}

INSTANTIATE_TEST_SUITE_P(Cases, PressInTheLastFrames,
                         testing::Values(LastFramesCase{"rm_spellings_03", 1, 67, 66},
                                         LastFramesCase{"rm_spellings_03", 1, 67, 67},
                                         LastFramesCase{"rm_spellings_21", 0.9, 60, 59},
                                         LastFramesCase{"rm_spellings_21", 0.9, 60, 60},
                                         LastFramesCase{"rm_spellings_40", 0.8, 54, 53},
                                         LastFramesCase{"rm_spellings_40", 0.8, 54, 54}),
                         [](const testing::TestParamInfo<LastFramesCase>& info) {
                             return std::string(info.param.room) + "_frame_" +
                                    std::to_string(info.param.pressed_on);
                         });

}  // namespace
