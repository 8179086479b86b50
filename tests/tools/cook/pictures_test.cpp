#include "tools/cook/pictures.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/asset_lists.h"
#include "cards/parts.h"
#include "runtime/asset_manifest.h"
#include "tests/tools/cook/cook_fixture.h"
#include "tools/cook/canvas.h"
#include "tools/cook/text.h"

namespace {

namespace fs = std::filesystem;

const rt::Picture& app_picture(const std::string& name) {
    return cook_test::by_name(rooms::picture_list(), name);
}

// A digit in Andika, an emoji thing, a drawn shape, two frames with a word placed in an
// area of the first, labels on one line and on two, and two of the app's own: the main menu's boxes
// and a button.
std::vector<rt::Picture> fixture_pictures() {
    return {
        {"pic_digit", 240, 240, 120, 120, 1, "text:7:1E88E5"},
        {"pic_apple", 256, 256, 128, 128, 1, "emoji:1f34e"},
        {"pic_blue_apple", 256, 256, 128, 128, 1,
         "emoji:1f34e:F4877F=4060FF:F37B74=4060FF:EF5C56=4060FF:EA2927=2040F0:e60505=1030E0:"
         "B80404=1020C0:B71C1C=1020C0"},
        {"pic_star", 200, 200, 100, 100, 1, "draw:star:FDD835"},
        {"pic_two_frames", 300, 200, 150, 100, 2,
         "draw:card:E53935&@100,50,100,100:bold:Hi:FFFFFF|draw:circle:43A047"},
        {"pic_labels", 600, 200, 300, 100, 3,
         "draw:card:FFFFFF&label:60:Bus:000000|draw:card:FFFFFF&@150,0,300,200:label:60:Bitter "
         "gourd:000000|draw:card:FFFFFF&label:60:Cat:000000"},
        // Always shown at half its size: cooked at half, its recipe in its own units.
        {"pic_half", 400, 200, 200, 100, 1, "draw:card:1E88E5&@100,50,200,100:bold:Hi:FFFFFF", 0.5},
        app_picture("spr_box_rm_main"),
        app_picture("spr_close_btn"),
    };
}

struct Pixel {
    std::uint8_t a, r, g, b;
};

// A cooked PNG read back, pixel by pixel (cairo's premultiplied ARGB).
class Image {
public:
    explicit Image(const fs::path& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Image() { cairo_surface_destroy(surface_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    Pixel at(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_);
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }

private:
    cairo_surface_t* surface_;
};

bool is_white(const Pixel& p) {
    return p.a == 255 && p.r > 240 && p.g > 240 && p.b > 240;
}

// The box around the pixels of one frame that pass a test.
struct Ink {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

template <class Test>
Ink ink_of(const Image& image, int frame_left, int width, Test&& test) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = frame_left; x < frame_left + width; ++x) {
            if (!test(image.at(x, y))) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x - frame_left);
            ink.right = std::max(ink.right, x - frame_left);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class CookedPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<cook_test::TempDir>("pictures");
        tally_ = cook::cook_pictures(fixture_pictures(), dir_->path(), LN_TEST_EMOJI_DIR);
    }
    static void TearDownTestSuite() { dir_.reset(); }

    // A picture's frame, as the cooker wrote it: a file of its own.
    static Image read(const std::string& name, int frame = 0) {
        for (const rt::Picture& p : fixture_pictures()) {
            if (p.name == name) return Image(dir_->path() / rt::picture_file_name(p, frame));
        }
        throw std::runtime_error("no fixture picture " + name);
    }

    static std::unique_ptr<cook_test::TempDir> dir_;
    static cook::Tally tally_;
};

std::unique_ptr<cook_test::TempDir> CookedPictures::dir_;
cook::Tally CookedPictures::tally_;

TEST_F(CookedPictures, EachFrameIsAFileOfItsSizeAndNoFrameIsBlank) {
    EXPECT_EQ(tally_.failures, std::vector<std::string>{});
    EXPECT_EQ(tally_.cooked, static_cast<int>(fixture_pictures().size()));
    for (const rt::Picture& picture : fixture_pictures()) {
        SCOPED_TRACE(picture.name);
        for (int k = 0; k < picture.frames; ++k) {
            const Image image = read(picture.name, k);
            ASSERT_TRUE(image.ok()) << "frame " << k;
            EXPECT_EQ(image.width(), rt::texture_width(picture));
            EXPECT_EQ(image.height(), rt::texture_height(picture));
            const Ink ink =
                ink_of(image, 0, image.width(), [](const Pixel& p) { return p.a > 128; });
            // Every frame shows something of a size, not a speck.
            EXPECT_GE(ink.count, image.width() * image.height() / 20) << "frame " << k;
        }
    }
}

TEST_F(CookedPictures, APictureCookedSmallerKeepsItsLayoutInItsOwnUnits) {
    const Image image = read("pic_half");
    ASSERT_EQ(image.width(), 200);
    const Ink word = ink_of(image, 0, 200, [](const Pixel& p) {
        return p.a == 255 && p.r > 200 && p.b > 200 && p.g > 200;
    });
    // The word's area, 100,50 to 300,150 in the picture's units, is 50,25 to 150,75 here.
    EXPECT_GE(word.left, 50);
    EXPECT_LE(word.right, 150);
    EXPECT_GE(word.top, 25);
    EXPECT_LE(word.bottom, 75);
}

TEST_F(CookedPictures, ADigitIsCentredInItsColour) {
    const Image image = read("pic_digit");
    const Ink ink = ink_of(image, 0, 240, [](const Pixel& p) { return p.a == 255; });
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 120, 6);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 120, 6);
    // Large: most of the height less the margins.
    EXPECT_GE(ink.bottom - ink.top, 120);
    const Pixel blue = image.at(ink.left + (ink.right - ink.left) / 4, ink.top + 4);
    EXPECT_EQ(blue.a, 255);
    EXPECT_LT(blue.r, blue.b);
}

TEST_F(CookedPictures, AnEmojiIsDrawnInItsOwnColours) {
    const Image image = read("pic_apple");
    const Ink red =
        ink_of(image, 0, 256, [](const Pixel& p) { return p.a == 255 && p.r > 150 && p.g < 80; });
    const Ink green =
        ink_of(image, 0, 256, [](const Pixel& p) { return p.a == 255 && p.g > p.r && p.g > p.b; });
    EXPECT_GE(red.count, 256 * 256 / 6);
    EXPECT_GT(green.count, 0);  // the leaf
}

// The apple with its reds painted blue is a blue apple, its leaf still green.
TEST_F(CookedPictures, AnEmojiCanBeRepainted) {
    const Image image = read("pic_blue_apple");
    const Ink red =
        ink_of(image, 0, 256, [](const Pixel& p) { return p.a == 255 && p.r > 150 && p.g < 80; });
    const Ink blue =
        ink_of(image, 0, 256, [](const Pixel& p) { return p.a == 255 && p.b > 150 && p.r < 120; });
    EXPECT_LT(red.count, 100);
    EXPECT_GE(blue.count, 256 * 256 / 6);
}

TEST_F(CookedPictures, AShapeIsFilledAndALayerKeepsToItsArea) {
    const Pixel middle = read("pic_star").at(100, 105);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, 200);
    EXPECT_GT(middle.g, 180);
    EXPECT_LT(middle.b, 100);
    // The white word of the first frame lies within its area, on the red card.
    const Image two = read("pic_two_frames");
    const Ink word = ink_of(two, 0, 300, is_white);
    EXPECT_GT(word.count, 200);
    EXPECT_GE(word.left, 100);
    EXPECT_LE(word.right, 200);
    EXPECT_GE(word.top, 50);
    EXPECT_LE(word.bottom, 150);
    // The second frame is the green circle, with nothing of the first.
    const Image second = read("pic_two_frames", 1);
    EXPECT_EQ(ink_of(second, 0, 300, is_white).count, 0);
    const Pixel green = second.at(150, 100);
    EXPECT_GT(green.g, green.r);
}

// Labels of one band are one size and stand on one baseline; one too wide for a line is
// broken at its space onto two lines of the same size, not made smaller.
TEST_F(CookedPictures, ALabelKeepsItsSizeOnOneLineOrTwo) {
    const auto dark = [](const Pixel& p) { return p.a == 255 && p.r < 100; };
    const Ink bus = ink_of(read("pic_labels", 0), 0, 600, dark);
    const Ink two_lines = ink_of(read("pic_labels", 1), 0, 600, dark);
    const Ink cat = ink_of(read("pic_labels", 2), 0, 600, dark);
    ASSERT_GT(bus.count, 0);
    ASSERT_GT(cat.count, 0);
    EXPECT_NEAR(bus.bottom, cat.bottom, 1);
    EXPECT_NEAR(bus.bottom - bus.top, cat.bottom - cat.top, 3);
    EXPECT_NEAR((bus.left + bus.right) / 2.0, 300, 4);
    EXPECT_GE(bus.bottom - bus.top, 60 * 0.6);
    EXPECT_LE(bus.bottom - bus.top, 60);
    // "Bitter" over "gourd", within its 300-wide area: two bands high, each of full size.
    EXPECT_GE(two_lines.left, 150);
    EXPECT_LE(two_lines.right, 450);
    EXPECT_GE(two_lines.bottom - two_lines.top, 60 * 1.6);
    EXPECT_LE(two_lines.bottom - two_lines.top, 60 * 2.2);
}

TEST_F(CookedPictures, ASecondCookFindsEverythingFresh) {
    const cook::Tally again =
        cook::cook_pictures(fixture_pictures(), dir_->path(), LN_TEST_EMOJI_DIR);
    EXPECT_EQ(again.cooked, 0);
    EXPECT_EQ(again.fresh, static_cast<int>(fixture_pictures().size()));
}

// Each bad recipe fails naming its picture and what is wrong, writes nothing, and leaves
// the good picture beside it cooked.
TEST(PictureFailures, EachBadRecipeIsNamedAndWritesNothing) {
    struct Case {
        std::string recipe;
        int frames;
        std::string why;
    };
    const std::vector<Case> cases{
        {"draw:nothing:FF0000", 1, "no drawing named \"nothing\""},
        {"draw:star", 1, "takes 1 colour(s), not 0"},
        {"paint:FF0000", 1, "no picture kind \"paint\""},
        {"emoji:1f34e|emoji:1f34c", 1, "the recipe has 2 frame(s), the picture 1"},
        {"@0,0,500,500:emoji:1f34e", 1, "reaches out of the 200 x 200 frame"},
        {"@1,2,3:emoji:1f34e", 1, "is not an area @X,Y,W,H"},
        {"@:emoji:1f34e", 1, "is not an area @X,Y,W,H"},
        {"@10,10,50,50", 1, "a layer without a kind"},
        {"emoji:fffff", 1, "emoji FFFFF is not in @svgmoji/noto"},
        {"text:7:12345", 1, "is not a colour RRGGBB"},
        {"text:\xF0\x9F\x8D\x8E:000000", 1, "has a character Andika lacks"},
        {"text: :000000", 1, "has no ink"},
        {"emoji:1f34e:123456=000000", 1, "the emoji has no colour #123456"},
        {"emoji:1f34e:red", 1, "\"red\" is not a repaint FROM=TO"},
        {"emoji:1f34e:E60505=blue", 1, "\"blue\" is not a colour RRGGBB"},
        {"label:60:Hippopotamus:000000", 1, "does not fit its 200 x 200 box"},
        {"label:90:Bitter gourd:000000", 1, "does not fit its 200 x 200 box"},
        {"label:big:Hi:000000", 1, "is not the band of a label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const cook_test::TempDir dir("picture-failures");
        const std::vector<rt::Picture> pictures{
            {"spr_bad", 200, 200, 100, 100, c.frames, c.recipe},
            {"spr_good", 200, 200, 100, 100, 1, "draw:circle:43A047"}};
        const cook::Tally tally = cook::cook_pictures(pictures, dir.path(), LN_TEST_EMOJI_DIR);
        EXPECT_EQ(tally.cooked, 1);
        ASSERT_EQ(tally.failures.size(), 1u);
        EXPECT_TRUE(tally.failures[0].starts_with("spr_bad: ")) << tally.failures[0];
        EXPECT_NE(tally.failures[0].find(c.why), std::string::npos) << tally.failures[0];
        EXPECT_FALSE(fs::exists(dir.path() / "spr_bad.png"));
        EXPECT_TRUE(fs::exists(dir.path() / "spr_good.png"));
    }
}

// A blob of the tracing guides' green: its size, its middle and its box.
struct Blob {
    int size = 0;
    double x = 0, y = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Which pixels of green run on into each other.
enum class Touching { sides, sides_and_corners };

// The blobs of the tracing guides' green, in the order their first pixels are read.
std::vector<Blob> green_blobs(const Image& image, Touching touching) {
    const int w = image.width(), h = image.height();
    const auto green = [&](int x, int y) {
        const Pixel p = image.at(x, y);
        return p.a == 255 && p.g > 90 && p.r < 80 && p.b < 80;
    };
    std::vector<std::pair<int, int>> steps{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (touching == Touching::sides_and_corners) {
        steps.insert(steps.end(), {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
    }
    std::vector<Blob> blobs;
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y * w + x)] || !green(x, y)) continue;
            Blob blob;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                ++blob.size;
                blob.x += px;
                blob.y += py;
                blob.left = std::min(blob.left, px);
                blob.right = std::max(blob.right, px);
                blob.top = std::min(blob.top, py);
                blob.bottom = std::max(blob.bottom, py);
                for (const auto& [dx, dy] : steps) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    char& s = seen[static_cast<std::size_t>(ny * w + nx)];
                    if (!s && green(nx, ny)) {
                        s = 1;
                        todo.push_back({nx, ny});
                    }
                }
            }
            blob.x /= blob.size;
            blob.y /= blob.size;
            blobs.push_back(blob);
        }
    }
    return blobs;
}

}  // namespace

// The tracing guides: each stroke has its own start dot and its own arrow, none touching
// another (a dot or an arrow run together with another would make one blob of green).
TEST(TracingGuides, EachStrokeHasADotAndAnArrowOfItsOwn) {
    const cook_test::TempDir dir("guides");
    struct Case {
        std::string picture;
        int strokes;
    };
    const std::vector<Case> cases{{"spr_trace_letter_m", 2},
                                  {"spr_trace_letter_e", 4},
                                  {"spr_trace_letter_a", 3},
                                  {"spr_trace_letter_o", 1}};
    std::vector<rt::Picture> pictures;
    for (const Case& c : cases) pictures.push_back(app_picture(c.picture));
    ASSERT_EQ(cook::cook_pictures(pictures, dir.path(), LN_TEST_EMOJI_DIR).failures.size(), 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Image image(dir.path() / (c.picture + ".png"));
        int blobs = 0;
        for (const Blob& blob : green_blobs(image, Touching::sides_and_corners)) {
            // Not a speck at an arrow's thin tip, nor the green inside a number's loop.
            if (blob.size > 200) ++blobs;
        }
        EXPECT_EQ(blobs, 2 * c.strokes);
    }
}

namespace {

// The figures of a cooked picture: its runs of inked columns, left to right, each with its
// ink's top and bottom and the colour of its most opaque pixel.
struct Figure {
    int left, right, top, bottom;
    Pixel colour;
};

std::vector<Figure> figures_of(const Image& image, bool (*ink)(const Pixel&)) {
    std::vector<Figure> out;
    bool in_run = false;
    for (int x = 0; x < image.width(); ++x) {
        Figure column{x, x, image.height(), -1, {}};
        for (int y = 0; y < image.height(); ++y) {
            const Pixel p = image.at(x, y);
            if (!ink(p)) continue;
            column.top = std::min(column.top, y);
            column.bottom = std::max(column.bottom, y);
            if (p.a >= column.colour.a) column.colour = p;
        }
        if (column.bottom < 0) {
            in_run = false;
            continue;
        }
        if (!in_run) out.push_back(column);
        Figure& f = out.back();
        f.right = x;
        f.top = std::min(f.top, column.top);
        f.bottom = std::max(f.bottom, column.bottom);
        if (column.colour.a >= f.colour.a) f.colour = column.colour;
        in_run = true;
    }
    return out;
}

bool opaque(const Pixel& p) {
    return p.a > 128;
}
// Coloured ink on a white card: neither the card's white nor its grey shadow.
bool coloured(const Pixel& p) {
    return p.a == 255 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
}

}  // namespace

// The digits of a number are one number: one colour, one height, one baseline; an answer
// card keeps a margin round its number; an operand stands as far from the sign before it
// as from the sign after it.
TEST(MathsFigures, TheDigitsOfANumberStandTogether) {
    const cook_test::TempDir dir("maths-figures");
    const std::vector<std::string> names{"spr_pro_num_10", "spr_answers_10", "spr_minus"};
    std::vector<rt::Picture> pictures;
    for (const std::string& name : names) pictures.push_back(app_picture(name));
    ASSERT_EQ(cook::cook_pictures(pictures, dir.path(), LN_TEST_EMOJI_DIR).failures.size(), 0u);
    const Image operand(dir.path() / "spr_pro_num_10.png");
    const Image answer(dir.path() / "spr_answers_10.png");
    const Image sign(dir.path() / "spr_minus.png");
    for (const auto& [name, digits] : {std::pair{"operand", figures_of(operand, opaque)},
                                       std::pair{"answer", figures_of(answer, coloured)}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(digits.size(), 2u);
        const Figure& one = digits[0];
        const Figure& zero = digits[1];
        const double height = one.bottom - one.top + 1;
        EXPECT_EQ(one.colour.r, zero.colour.r);
        EXPECT_EQ(one.colour.g, zero.colour.g);
        EXPECT_EQ(one.colour.b, zero.colour.b);
        // The 0's round foot and head pass the 1's flat ones by a little.
        EXPECT_NEAR(zero.bottom, one.bottom, height * 0.03);
        EXPECT_NEAR(zero.bottom - zero.top + 1, height, height * 0.05);
    }
    const std::vector<Figure> on_card = figures_of(answer, coloured);
    const int margin = answer.width() / 8;
    EXPECT_GE(on_card.front().left, margin);
    EXPECT_LE(on_card.back().right, answer.width() - 1 - margin);
    // The row: the first operand at 542, the sign at 816, the second operand at 1076, each
    // picture about its middle.
    const std::vector<Figure> number = figures_of(operand, opaque);
    const std::vector<Figure> minus = figures_of(sign, opaque);
    ASSERT_EQ(minus.size(), 1u);
    const double number_left = number.front().left - operand.width() / 2.0;
    const double number_right = number.back().right + 1 - operand.width() / 2.0;
    const double sign_left = 816 + minus[0].left - sign.width() / 2.0;
    const double sign_right = 816 + minus[0].right + 1 - sign.width() / 2.0;
    const double gap_before = sign_left - (542 + number_right);
    const double gap_after = (1076 + number_left) - sign_right;
    EXPECT_NEAR(gap_before, gap_after, 2);
    EXPECT_GE(gap_after, 60);
}

// The digits of number learning, each a frame of one picture set side by side, are of one
// number: one colour, one height and one baseline, whichever digits meet.
TEST(NumberFigures, EveryDigitHasTheColourSizeAndBaselineOfTheOthers) {
    const cook_test::TempDir dir("numerals");
    const rt::Picture& numerals = app_picture("spr_numerals");
    ASSERT_EQ(cook::cook_pictures({numerals}, dir.path(), LN_TEST_EMOJI_DIR).failures.size(), 0u);
    // The 1, flat at its head and its foot, is the measure.
    const Image one_image(dir.path() / rt::picture_file_name(numerals, 1));
    const std::vector<Figure> one = figures_of(one_image, opaque);
    ASSERT_EQ(one.size(), 1u);
    const double height = one[0].bottom - one[0].top + 1;
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        const Image image(dir.path() / rt::picture_file_name(numerals, d));
        const std::vector<Figure> digit = figures_of(image, opaque);
        ASSERT_EQ(digit.size(), 1u);
        EXPECT_EQ(digit[0].colour.r, one[0].colour.r);
        EXPECT_EQ(digit[0].colour.g, one[0].colour.g);
        EXPECT_EQ(digit[0].colour.b, one[0].colour.b);
        // A round head or foot passes the 1's flat ones by a little.
        EXPECT_NEAR(digit[0].bottom, one[0].bottom, height * 0.03);
        EXPECT_NEAR(digit[0].bottom - digit[0].top + 1, height, height * 0.05);
    }
}

namespace {

// The start dots of a guide: the largest blobs of its green (its arrows are smaller).
std::vector<Blob> start_dots(const Image& image) {
    const std::vector<Blob> blobs = green_blobs(image, Touching::sides);
    int largest = 0;
    for (const Blob& b : blobs) largest = std::max(largest, b.size);
    std::vector<Blob> dots;
    for (const Blob& b : blobs) {
        if (b.size > largest * 6 / 10) dots.push_back(b);
    }
    return dots;
}

}  // namespace

// Where two strokes start at one point, both dots stand at that point's height, side by
// side, not the later one partway along its stroke.
TEST(TracingGuides, ASharedStartShowsBothDotsSideBySide) {
    const cook_test::TempDir dir("shared-starts");
    const std::vector<std::string> names{"spr_trace_letter_a", "spr_trace_letter_m",
                                         "spr_trace_letter_n"};
    std::vector<rt::Picture> pictures;
    for (const std::string& name : names) pictures.push_back(app_picture(name));
    ASSERT_EQ(cook::cook_pictures(pictures, dir.path(), LN_TEST_EMOJI_DIR).failures.size(), 0u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Image image(dir.path() / (name + ".png"));
        // The dots are the largest blobs; the two highest start at the letter's top.
        std::vector<Blob> dots = start_dots(image);
        std::sort(dots.begin(), dots.end(), [](const Blob& a, const Blob& b) { return a.y < b.y; });
        ASSERT_GE(dots.size(), 2u);
        EXPECT_NEAR(dots[0].y, dots[1].y, 4);
    }
}

namespace {

// A start dot of a tracing guide as a room shows it: where it stands in the room, and the
// number written in it.
struct StartDot {
    double x, y;
    int number;
};

// A number as it is read: its white ink within a circle, as a grid over the ink's own box,
// so that a number reads the same at any size.
constexpr int read_grid = 8;
using NumberShape = std::array<bool, read_grid * read_grid>;

NumberShape shape_of(const Image& image, double cx, double cy, double radius) {
    std::vector<std::pair<int, int>> ink;
    Ink box;
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            if (std::hypot(x - cx, y - cy) > radius || !is_white(image.at(x, y))) continue;
            ink.emplace_back(x, y);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    std::array<int, read_grid * read_grid> inked{}, cells{};
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const int gx = (x - box.left) * read_grid / (box.right - box.left + 1);
            const int gy = (y - box.top) * read_grid / (box.bottom - box.top + 1);
            ++cells[static_cast<std::size_t>(gy * read_grid + gx)];
        }
    }
    for (const auto& [x, y] : ink) {
        const int gx = (x - box.left) * read_grid / (box.right - box.left + 1);
        const int gy = (y - box.top) * read_grid / (box.bottom - box.top + 1);
        ++inked[static_cast<std::size_t>(gy * read_grid + gx)];
    }
    NumberShape shape{};
    for (std::size_t i = 0; i < shape.size(); ++i) shape[i] = inked[i] * 2 > cells[i];
    return shape;
}

// Reads the numbers 1 to 9 in the typeface the guides write them in.
class NumberReader {
public:
    explicit NumberReader(const fs::path& dir) {
        const cook::Typeface bold(cook::Typeface::Weight::bold);
        for (int n = 1; n <= 9; ++n) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
            cairo_t* cr = cairo_create(surface);
            cook::text_path(cr, bold, std::to_string(n), {20, 20, 160, 160});
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            cairo_destroy(cr);
            const fs::path file = dir / ("number_" + std::to_string(n) + ".png");
            cairo_surface_write_to_png(surface, file.c_str());
            cairo_surface_destroy(surface);
            const Image image(file);
            shapes_.push_back(shape_of(image, 100, 100, 100));
        }
    }
    // The number whose shape is nearest the white ink within the circle.
    int read(const Image& image, double cx, double cy, double radius) const {
        const NumberShape seen = shape_of(image, cx, cy, radius);
        int best = 0, fewest = read_grid * read_grid + 1;
        for (std::size_t n = 0; n < shapes_.size(); ++n) {
            int differ = 0;
            for (std::size_t i = 0; i < seen.size(); ++i) differ += seen[i] != shapes_[n][i];
            if (differ < fewest) {
                fewest = differ;
                best = static_cast<int>(n) + 1;
            }
        }
        return best;
    }

private:
    std::vector<NumberShape> shapes_;
};

// The start dots of a tracing room's guide, in the room's units, read from its cooked
// pictures, each with the number written in it.
std::vector<StartDot> start_dots_of(const std::string& room_name, const fs::path& dir,
                                    const NumberReader& reader) {
    const std::vector<rt::RoomDef> rooms = cards::NumberParts::rooms();
    const rt::RoomDef& room = cook_test::by_name(rooms, room_name);
    std::vector<StartDot> out;
    for (const rt::Placement& p : room.placements) {
        if (!p.picture.starts_with("spr_trace_")) continue;
        const rt::Picture& picture = app_picture(p.picture);
        if (!fs::exists(dir / rt::picture_file_name(picture, p.frame))) {
            EXPECT_EQ(cook::cook_pictures({picture}, dir, LN_TEST_EMOJI_DIR).failures.size(), 0u);
        }
        const Image image(dir / rt::picture_file_name(picture, p.frame));
        for (const Blob& b : start_dots(image)) {
            const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
            const double radius = (b.right - b.left) / 2.0;
            out.push_back({p.x - picture.xorig + cx, p.y - picture.yorig + cy,
                           reader.read(image, cx, cy, radius * 0.9)});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const StartDot& a, const StartDot& b) { return a.x < b.x; });
    return out;
}

}  // namespace

// The start dots of a number of several digits run in one order across it: each digit's
// dots stand where the digit's own guide has them, at its strokes' starts, side by side as
// the digits stand, and number on from the digits before it (in 44 the second 4's dots are
// 3 and 4, not 1 and 2 again).
TEST(TracingGuides, TheDotsOfANumberRunInOneOrderAcrossItsDigits) {
    const cook_test::TempDir dir("dot-order");
    const NumberReader reader(dir.path());
    // The guides of the digits alone read as written: 1 for a digit of one stroke, 1 and 2
    // for a digit of two.
    for (const auto& [digit, numbers] :
         {std::pair{0, std::vector<int>{1}}, {1, {1}}, {4, {1, 2}}, {5, {1, 2}}, {8, {1}}}) {
        SCOPED_TRACE(digit);
        std::vector<int> read;
        for (const StartDot& d :
             start_dots_of("rm_tracing_num_" + std::to_string(digit), dir.path(), reader)) {
            read.push_back(d.number);
        }
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, numbers);
    }
    for (const int n : {44, 58, 100, 45, 19}) {
        SCOPED_TRACE(n);
        const std::vector<StartDot> dots =
            start_dots_of("rm_tracing_num_" + std::to_string(n), dir.path(), reader);
        std::size_t at = 0;
        int before = 0;
        double last_right = -1e9;
        for (const char c : std::to_string(n)) {
            SCOPED_TRACE(c);
            const std::vector<StartDot> own =
                start_dots_of(std::string("rm_tracing_num_") + c, dir.path(), reader);
            ASSERT_LE(at + own.size(), dots.size());
            // The digit's dots, left to right as in its own guide, moved by one distance.
            const double shift = dots[at].x - own[0].x;
            EXPECT_GT(dots[at].x, last_right);
            for (std::size_t k = 0; k < own.size(); ++k) {
                const StartDot& d = dots[at + k];
                EXPECT_NEAR(d.x - shift, own[k].x, 2);
                EXPECT_NEAR(d.y, own[k].y, 2);
                EXPECT_EQ(d.number, before + own[k].number);
                last_right = std::max(last_right, d.x);
            }
            at += own.size();
            before += static_cast<int>(own.size());
        }
        EXPECT_EQ(at, dots.size());
    }
}

// Things a child names by their colour are plainly of it: the whale among the blue things
// is blue, not grey-teal; the dove among the white things is white, not light grey; and a
// thing keeps a margin from the top of its card (the sandwich's and the warning sign's points).
TEST(ThingPictures, AreOfTheirColourAndClearOfTheirCardsEdge) {
    const cook_test::TempDir dir("things");
    const std::vector<std::string> names{"spr_find_color_exm_blue", "spr_find_pale_birds_dove",
                                         "spr_sha_exam_sandwitch", "spr_sha_exam_sing_board"};
    std::vector<rt::Picture> pictures;
    for (const std::string& name : names) pictures.push_back(app_picture(name));
    ASSERT_EQ(cook::cook_pictures(pictures, dir.path(), LN_TEST_EMOJI_DIR).failures.size(), 0u);
    const auto image = [&](const std::string& name) {
        return std::make_unique<Image>(dir.path() / (name + ".png"));
    };

    // Of the whale's coloured pixels, most are blue (a hue of 195 to 250 degrees).
    const auto whale = image("spr_find_color_exm_blue");
    int coloured = 0, blue = 0;
    for (int y = 0; y < whale->height(); ++y) {
        for (int x = 0; x < whale->width(); ++x) {
            const Pixel p = whale->at(x, y);
            const int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
            if (p.a < 255 || high - low < 40) continue;
            ++coloured;
            if (high != p.b) continue;
            const double hue = 240 + 60.0 * (p.r - p.g) / (high - low);
            if (hue >= 195 && hue <= 250) ++blue;
        }
    }
    EXPECT_GT(blue, coloured * 7 / 10) << blue << " of " << coloured;

    // The dove's body is white on the pale card, whose own colour is well below white.
    const auto dove = image("spr_find_pale_birds_dove");
    const Ink white = ink_of(*dove, 0, dove->width(), is_white);
    EXPECT_GT(white.count, dove->width() * dove->height() / 12);

    // The sandwich's crust starts a tenth of the card below its top.
    const auto sandwich = image("spr_sha_exam_sandwitch");
    const Ink crust = ink_of(*sandwich, 0, sandwich->width(), [](const Pixel& p) {
        return p.a == 255 && p.r > 180 && p.g > 100 && p.g < 190 && p.b < 120;
    });
    ASSERT_GT(crust.count, 0);
    EXPECT_GE(crust.top, sandwich->height() / 10);

    // So does the warning sign's yellow.
    const auto sign = image("spr_sha_exam_sing_board");
    const Ink yellow = ink_of(*sign, 0, sign->width(), [](const Pixel& p) {
        return p.a == 255 && p.r > 200 && p.g > 150 && p.b < 100;
    });
    ASSERT_GT(yellow.count, 0);
    EXPECT_GE(yellow.top, sign->height() / 10);
}

// The start-up check refuses a picture file larger than this bound: the cooker's largest,
// a frame of the largest texture side whose pixels do not compress at all, lies within it.
TEST(PictureFiles, TheLargestTheCookerWritesIsWithinTheStartUpBound) {
    const int side = rt::max_texture_side;
    const cook::Surface noise = cook::make_surface(side, side);
    cairo_surface_flush(noise.get());
    unsigned char* data = cairo_image_surface_get_data(noise.get());
    const int stride = cairo_image_surface_get_stride(noise.get());
    std::uint64_t state = 1;
    for (int y = 0; y < side; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < side; ++x) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            const auto a = static_cast<std::uint32_t>(state >> 56) | 1;  // noise in every byte
            const auto c = [&](int shift) { return (state >> shift & 0xff) * a / 255; };
            row[x] = a << 24 | c(48) << 16 | c(40) << 8 | c(32);  // premultiplied
        }
    }
    cairo_surface_mark_dirty(noise.get());
    const fs::path file = fs::path(testing::TempDir()) / "largest_picture.png";
    cook::write_png(noise.get(), 0, side, file);
    const std::uintmax_t size = fs::file_size(file);
    fs::remove(file);
    EXPECT_GT(size, rt::largest_frame_rows * 99 / 100) << "the noise did not compress";
    EXPECT_LE(size, rt::largest_picture_file);
}
