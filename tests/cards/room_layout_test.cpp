// Where the number rooms put what they show: the things to count beside the numeral, and
// the letter tiles clear of the paging buttons.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/app_catalogue.h"
#include "cards/counting_things.h"
#include "cards/number_chains.h"

namespace {

struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

class NumberRooms : public testing::Test {
protected:
    const rt::RoomDef& room(const std::string& name) const {
        for (const rt::RoomDef& r : catalogue.rooms) {
            if (r.name == name) return r;
        }
        throw std::runtime_error("no room " + name);
    }
    const rt::Picture& picture(const std::string& name) const {
        for (const rt::Picture& p : catalogue.pictures) {
            if (p.name == name) return p;
        }
        throw std::runtime_error("no picture " + name);
    }
    // The placement's box at `scale` times its placed size: its picture's, or its type's.
    Box box_of(const rt::Placement& p, double scale = 1) const {
        std::string name = p.picture;
        for (const rt::ObjectType& t : catalogue.objects) {
            if (name.empty() && t.name == p.type) name = t.picture;
        }
        const rt::Picture& pic = picture(name);
        const double sx = p.xscale * scale, sy = p.yscale * scale;
        return {p.x - pic.xorig * sx, p.y - pic.yorig * sy, p.x + (pic.width - pic.xorig) * sx,
                p.y + (pic.height - pic.yorig) * sy};
    }
    // The boxes of the paging buttons of the room.
    std::vector<Box> buttons(const rt::RoomDef& r, const std::string& previous,
                             const std::string& next) const {
        std::vector<Box> out;
        for (const rt::Placement& p : r.placements) {
            if (p.type == previous || p.type == next) out.push_back(box_of(p));
        }
        return out;
    }

    rt::Catalogue catalogue = rooms::app_catalogue();
};

// Number learning from 1 to 20 shows that many things, in rows of five from the top, each
// row filled before the next; clear of the numeral and the paging buttons. From 21 on,
// none.
TEST_F(NumberRooms, LearningUpToTwentyShowsThatManyThingsInRowsOfFive) {
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        const rt::RoomDef& r = room(cards::number_learning_chain.room(n));
        std::map<double, int> per_row;
        std::vector<Box> things, numeral;
        for (const rt::Placement& p : r.placements) {
            if (p.picture.starts_with("spr_count_")) {
                EXPECT_EQ(p.picture,
                          cards::counting_things()[static_cast<std::size_t>(
                                                       std::min(n, cards::counted_up_to) - 1)]
                              .picture);
                ++per_row[p.y];
                things.push_back(box_of(p));
            } else if (p.picture == "spr_numerals") {
                numeral.push_back(box_of(p));
            }
        }
        if (n > cards::counted_up_to) {
            EXPECT_TRUE(things.empty());
            continue;
        }
        EXPECT_EQ(static_cast<int>(things.size()), n);
        int left = n;
        for (const auto& [y, count] : per_row) {
            EXPECT_EQ(count, std::min(left, 5)) << "row at " << y;
            left -= count;
        }
        const std::vector<Box> pager =
            buttons(r, "obj_numbers_previous_btn", "obj_numbers_next_btn");
        EXPECT_EQ(pager.size(), n == 1 ? 1u : 2u);
        for (const Box& t : things) {
            for (const Box& b : pager) EXPECT_FALSE(t.meets(b));
            for (const Box& d : numeral) EXPECT_FALSE(t.meets(d));
        }
        for (const Box& d : numeral) {
            for (const Box& b : pager) EXPECT_FALSE(d.meets(b));
        }
    }
}

// The things of a room are of one size, and the fewer there are the larger they stand: in
// rooms 1 to 5 each is larger than in the next room, and the one thing of room 1 stands
// at least as tall as the numeral beside it.
TEST_F(NumberRooms, FewerThingsToCountStandLarger) {
    double larger = 0;
    for (int n = 1; n <= cards::counted_up_to; ++n) {
        SCOPED_TRACE(n);
        std::vector<double> sizes;
        double numeral_height = 0;
        for (const rt::Placement& p : room(cards::number_learning_chain.room(n)).placements) {
            const auto height = [&] { return box_of(p).bottom - box_of(p).top; };
            if (p.picture.starts_with("spr_count_")) sizes.push_back(height());
            if (p.picture == "spr_numerals") numeral_height = height();
        }
        ASSERT_EQ(static_cast<int>(sizes.size()), n);
        for (const double size : sizes) EXPECT_EQ(size, sizes[0]);
        if (n == 1) {
            EXPECT_GE(sizes[0], numeral_height);
        } else if (n <= 5) {
            EXPECT_LT(sizes[0], larger);
        } else {
            EXPECT_LE(sizes[0], larger);
        }
        larger = sizes[0];
    }
}

// In every spelling room the letter tiles, full grown, stand clear of the paging buttons
// and of each other, inside the room; a long word takes two rows.
TEST_F(NumberRooms, SpellingTilesStandClearOfThePagingButtons) {
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const rt::RoomDef& r = room(cards::number_spelling_chain.room(n));
        const double scale = cards::spelling_target_scale(r.name);
        const std::vector<Box> all_pager =
            buttons(r, "obj_num_spell_previous", "obj_num_spell_next");
        EXPECT_EQ(all_pager.size(), n == 1 || n == 100 ? 1u : 2u);
        std::vector<Box> tiles;
        for (const rt::Placement& p : r.placements) {
            if (p.type.starts_with("obj_num_spell_") && p.type.size() == 15) {
                tiles.push_back(box_of(p, scale));
            }
        }
        ASSERT_FALSE(tiles.empty());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Box& t = tiles[i];
            EXPECT_GE(t.left, 0);
            EXPECT_LE(t.right, r.width);
            EXPECT_LE(t.bottom, r.height);
            for (const Box& b : all_pager) EXPECT_FALSE(t.meets(b)) << "tile " << i;
            for (std::size_t j = i + 1; j < tiles.size(); ++j) EXPECT_FALSE(t.meets(tiles[j]));
        }
    }
}

// Seventeen, too long for one row at its scale, is spelled "seven" over "teen", the tiles
// in the word's order.
TEST_F(NumberRooms, ALongWordWrapsOntoASecondRowInItsOrder) {
    std::string letters;
    std::map<double, std::string> rows;
    for (const rt::Placement& p : room("rm_spellings_17").placements) {
        if (p.type.starts_with("obj_num_spell_") && p.type.size() == 15) {
            letters += p.type.back();
            rows[p.y] += p.type.back();
        }
    }
    EXPECT_EQ(letters, "seventeen");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.begin()->second, "seven");
    EXPECT_EQ(rows.rbegin()->second, "teen");
}

}  // namespace
