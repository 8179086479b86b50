// The cards of a set show their texts at one size: the widest text of the set fits its box,
// and every other text of the set is set as large as that one, not larger where it would
// fit larger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/asset_lists.h"
#include "tools/cook/pictures.h"
#include "tools/cook/recipe.h"

namespace {

// The set a card's picture belongs to: its name without the last field, where that names
// the member by a number or a letter ("spr_balloon_numbers_07" is of
// "spr_balloon_numbers_", "spr_quiz_letter_w" of "spr_quiz_letter_"); none for another.
std::optional<std::string> set_of(const rt::Picture& picture) {
    const std::size_t cut = picture.name.rfind('_') + 1;
    const std::string member = picture.name.substr(cut);
    const bool number = !member.empty() && std::all_of(member.begin(), member.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    const bool letter = member.size() == 1 && std::isalpha(static_cast<unsigned char>(member[0]));
    if (picture.frames > 1 || !(number || letter)) return std::nullopt;
    return picture.name.substr(0, cut);
}

TEST(TextSizes, EveryCardOfASetShowsItsTextAtOneSize) {
    cook::EmojiShelf emoji(LN_TEST_EMOJI_DIR);
    cook::Studio studio(emoji);
    struct Member {
        std::string name;
        double size;
    };
    // The texts of a set, by the set, the text's place among the picture's texts and the
    // size of the box it is set in.
    std::map<std::tuple<std::string, std::size_t, double, double>, std::vector<Member>> sets;
    for (const rt::Picture& picture : rooms::picture_list()) {
        const std::optional<std::string> set = set_of(picture);
        if (!set) continue;
        const std::vector<double> sizes = cook::text_sizes(picture, studio);
        const std::vector<cook::FrameRecipe> frames = cook::parse_picture_recipe(picture.recipe);
        std::size_t place = 0;
        for (const cook::Layer& layer : frames.front()) {
            if (layer.kind != "text" && layer.kind != "bold" && layer.kind != "sized") continue;
            const cook::Box box =
                layer.area.value_or(cook::Box{0, 0, double(picture.width), double(picture.height)});
            sets[{*set, place, box.width, box.height}].push_back(
                {picture.name + " \"" + layer.args[layer.kind == "sized" ? 1 : 0] + "\"",
                 sizes.at(place)});
            ++place;
        }
    }
    int checked = 0;
    for (const auto& [set, members] : sets) {
        if (members.size() < 2) continue;
        const auto [small, large] =
            std::minmax_element(members.begin(), members.end(),
                                [](const Member& a, const Member& b) { return a.size < b.size; });
        EXPECT_LE(large->size, small->size * 1.03)
            << std::get<0>(set) << ": " << small->name << " at " << small->size << ", "
            << large->name << " at " << large->size;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

}  // namespace
