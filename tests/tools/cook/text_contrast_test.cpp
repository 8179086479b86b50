// Every text the app sets on a card stands out from it: the contrast of its colour against
// the card's (WCAG's relative luminance) is at least 4.5 to 1, or 3 to 1 for the large
// letters and digits set on a light card.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/asset_lists.h"
#include "tests/tools/cook/cook_fixture.h"
#include "tools/cook/pictures.h"
#include "tools/cook/recipe.h"

namespace {

double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(rt::Colour c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(rt::Colour a, rt::Colour b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(TextContrast, KnownPairs) {
    EXPECT_NEAR(contrast(rt::rgb(0xFFFFFF), rt::rgb(0x000000)), 21, 0.01);
    EXPECT_NEAR(contrast(rt::rgb(0xFFFFFF), rt::rgb(0xFB8C00)), 2.37, 0.01);
    EXPECT_NEAR(contrast(rt::rgb(0x9E9E9E), rt::rgb(0xFFFFFF)), 2.68, 0.01);
}

// A layer's box, the whole frame where it has no area.
cook::Box box_of(const cook::Layer& layer, const rt::Picture& picture) {
    return layer.area.value_or(cook::Box{0, 0, double(picture.width), double(picture.height)});
}

bool contains(const cook::Box& outer, double x, double y) {
    return x >= outer.x && x <= outer.x + outer.width && y >= outer.y &&
           y <= outer.y + outer.height;
}

TEST(TextContrast, EveryTextStandsOutFromItsCard) {
    int checked = 0;
    for (const rt::Picture& picture : rooms::picture_list()) {
        const std::vector<cook::FrameRecipe> frames = cook::parse_picture_recipe(picture.recipe);
        for (std::size_t f = 0; f < frames.size(); ++f) {
            for (std::size_t i = 0; i < frames[f].size(); ++i) {
                const cook::Layer& text = frames[f][i];
                if (text.kind != "text" && text.kind != "bold" && text.kind != "label") continue;
                const cook::Box box = box_of(text, picture);
                // The card it is set on: the last one drawn before it under its middle.
                std::optional<rt::Colour> card;
                for (std::size_t k = 0; k < i; ++k) {
                    const cook::Layer& under = frames[f][k];
                    if (under.kind == "draw" && under.args.size() == 2 && under.args[0] == "card" &&
                        contains(box_of(under, picture), box.centre_x(), box.centre_y())) {
                        card = cook::parse_colour(under.args[1]);
                    }
                }
                if (!card) continue;  // set over the room itself, which a picture cannot know
                const rt::Colour ink = cook::parse_colour(text.args.back());
                const bool large_on_light = text.kind != "label" && luminance(*card) >= 0.8;
                EXPECT_GE(contrast(ink, *card), large_on_light ? 3.0 : 4.5)
                    << picture.name << " frame " << f << ": " << text.args.front() << " in "
                    << text.args.back() << " on a card";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// Every text of every picture, whatever it is set on (a card, a balloon, a tile, a
// drawing): what lies under its letters, drawn as the cooker draws it, stands out from the
// text's colour as a text on a card must. A text set over the room itself (nothing of its
// picture under it) is left out.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

TEST(TextContrast, EveryTextStandsOutFromWhatItIsSetOn) {
    struct Text {
        std::string where;
        rt::Colour ink;
        bool label;
    };
    // For each text a picture of what lies under it and one of the text alone.
    std::vector<Text> texts;
    std::vector<rt::Picture> cooked;
    for (const rt::Picture& picture : rooms::picture_list()) {
        const std::vector<std::string> frames = split(picture.recipe, '|');
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const std::vector<std::string> layers = split(frames[f], '&');
            const cook::FrameRecipe parsed = cook::parse_picture_recipe(frames[f]).front();
            std::string under;
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const cook::Layer& layer = parsed[i];
                const bool text = layer.kind == "text" || layer.kind == "bold" ||
                                  layer.kind == "sized" || layer.kind == "label";
                if (text && !under.empty()) {
                    const std::string name = "t" + std::to_string(texts.size());
                    texts.push_back(
                        {picture.name + " frame " + std::to_string(f) + ": " + layers[i],
                         cook::parse_colour(layer.args.back()), layer.kind == "label"});
                    cooked.push_back(
                        {name + "_under", picture.width, picture.height, 0, 0, 1, under});
                    cooked.push_back(
                        {name + "_text", picture.width, picture.height, 0, 0, 1, layers[i]});
                }
                under += (under.empty() ? "" : "&") + layers[i];
            }
        }
    }
    const cook_test::TempDir dir("contrast");
    cook::cook_pictures(cooked, dir.path(), LN_TEST_EMOJI_DIR);
    const auto read = [&](const std::string& name) {
        return cairo_image_surface_create_from_png((dir.path() / (name + ".png")).c_str());
    };
    int checked = 0;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string name = "t" + std::to_string(t);
        cairo_surface_t* under = read(name + "_under");
        cairo_surface_t* text = read(name + "_text");
        if (cairo_surface_status(under) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_status(text) == CAIRO_STATUS_SUCCESS) {
            // The mean colour of the opaque ground under the letters' solid pixels.
            const int w = cairo_image_surface_get_width(under);
            const int h = cairo_image_surface_get_height(under);
            const auto pixel = [](cairo_surface_t* s, int x, int y) {
                const unsigned char* row =
                    cairo_image_surface_get_data(s) +
                    static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
                return reinterpret_cast<const std::uint32_t*>(row)[x];
            };
            double r = 0, g = 0, b = 0;
            int count = 0, letters = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (pixel(text, x, y) >> 24 < 250) continue;
                    ++letters;
                    const std::uint32_t p = pixel(under, x, y);
                    if (p >> 24 != 255) continue;
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                    ++count;
                }
            }
            // Set on the picture's own ground, not over the room.
            if (count > letters / 2) {
                const rt::Colour ground{static_cast<std::uint8_t>(r / count),
                                        static_cast<std::uint8_t>(g / count),
                                        static_cast<std::uint8_t>(b / count)};
                const bool large_on_light = !texts[t].label && luminance(ground) >= 0.8;
                EXPECT_GE(contrast(texts[t].ink, ground), large_on_light ? 3.0 : 4.5)
                    << texts[t].where << " on " << int(ground.r) << "," << int(ground.g) << ","
                    << int(ground.b);
                ++checked;
            }
        }
        cairo_surface_destroy(under);
        cairo_surface_destroy(text);
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
