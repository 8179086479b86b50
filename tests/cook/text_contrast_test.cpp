// Every text the app sets on a card stands out from it: the contrast of its colour against
// the card's (WCAG's relative luminance) is at least 4.5 to 1, or 3 to 1 for the large
// letters and digits set on a light card.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/asset_lists.h"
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

}  // namespace
