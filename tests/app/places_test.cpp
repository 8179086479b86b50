// The pinned places of the object and sound lists, and the faults the start-up check names.
#include "app/places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_catalogue.h"
#include "app/asset_lists.h"

namespace {

using kit::PinnedRun;

// The 60 frames and the spoken text are filler; the tests that use this compare names and places
// alone.
std::vector<rt::Sound> sounds_named(std::initializer_list<const char*> names) {
    std::vector<rt::Sound> out;
    for (const char* n : names) out.push_back({n, 60, "say:" + std::string(n)});
    return out;
}

std::vector<std::string> names_of(const std::vector<rt::Sound>& sounds) {
    std::vector<std::string> out;
    for (const rt::Sound& s : sounds) out.push_back(s.name);
    return out;
}

TEST(Places, PinnedItemsStandAtTheirPlacesAndTheOthersFillTheRestInOrder) {
    std::vector<std::string> problems;
    // The run starts at place 1 and holds 2 items. Places count from 0, so a takes 0, x and y take
    // 1 and 2 although they come last in the input, and b and c move on to 3 and 4.
    const auto placed = rooms::place_items(sounds_named({"a", "b", "c", "x", "y"}),
                                           {{1, 2, {"x", "y"}, "the run"}}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(names_of(placed), (std::vector<std::string>{"a", "x", "y", "b", "c"}));
}

TEST(Places, AReservedRunStaysEmptyUntilItsItemsCome) {
    std::vector<std::string> problems;
    // A run without names still keeps its 2 places, as entries with a blank name, so three sounds
    // give a list of five and b lands on place 3.
    const auto placed =
        rooms::place_items(sounds_named({"a", "b", "c"}), {{1, 2, {}, "a reserved run"}}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(names_of(placed), (std::vector<std::string>{"a", "", "", "b", "c"}));
}

// One faulty set of runs: the name of the test case, the runs, and the exact message expected for
// them.
struct Fault {
    const char* what;
    std::vector<PinnedRun> runs;
    const char* named;
};

class PlaceFaults : public testing::TestWithParam<Fault> {};

TEST_P(PlaceFaults, AreNamed) {
    std::vector<std::string> problems;
    rooms::place_items(sounds_named({"a", "b", "c", "d"}), GetParam().runs, problems);
    // An assertion and not an expectation, because front() on an empty vector is undefined. The
    // count also shows that one fault is reported once and brings no second message with it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), GetParam().named);
}

// Each case holds a single fault. In the clash, run one covers places 2 and 3 and run two begins
// at 3, with different names; in the second case places 1 and 4 are apart and only the name a
// repeats; z is not among the sounds a to d; and the last run has 3 places but 2 names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceFaults,
    testing::Values(
        Fault{"clash",
              {{2, 2, {"a", "b"}, "run one"}, {3, 1, {"c"}, "run two"}},
              "place 3 is kept by run one and by run two"},
        Fault{"pinned twice",
              {{1, 1, {"a"}, "run one"}, {4, 1, {"a"}, "run two"}},
              "a is pinned twice, in run one and run two"},
        Fault{"gap", {{1, 2, {"a", "z"}, "run one"}}, "gap in run one: z is not in the list"},
        Fault{"short run", {{1, 3, {"a", "b"}, "run one"}}, "run one name 2 items for 3 places"}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in a parameter name, so "pinned twice" becomes
        // pinned_twice.
        std::string name = info.param.what;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

// The activities draw their cheers from places 3 to 13 and their try-again sounds from places
// 1 and 14 to 17 of the sound list.
TEST(Places, TheSoundListHoldsTheTryAgainAndPraiseSoundsAtTheirPlaces) {
    const auto& sounds = rooms::sound_list();
    // Returns a copy of the sound, and does not check the place.
    const auto at = [&](int p) { return sounds[static_cast<std::size_t>(p)]; };
    // Has to come before the first use of at(): place 17 is the highest one read, so the list
    // needs 18 entries or more.
    ASSERT_GT(sounds.size(), 17u);
    const std::vector<std::pair<int, const char*>> try_again{{1, "Try again!"},
                                                             {14, "Try once more!"},
                                                             {15, "Oops! Try again!"},
                                                             {16, "Have another go!"},
                                                             {17, "Almost! Try again!"}};
    for (const auto& [place, words] : try_again) {
        EXPECT_EQ(at(place).recipe, std::string("say:") + words) << place;
    }
    // Short cheers, over before the next question's prompt, said by the voice at its own pace
    // or a quicker one.
    for (int p = 3; p <= 13; ++p) {
        // The reference is bound to a member of the temporary copy, which keeps that copy alive
        // until the end of this pass.
        const std::string& recipe = at(p).recipe;
        // A blank name marks a place that is kept but not filled, so it fails here.
        EXPECT_TRUE(at(p).name != "" && (recipe.starts_with("say:") || recipe.starts_with("say@")))
            << p;
        EXPECT_LE(at(p).frames, 60) << p;
    }
    EXPECT_EQ(at(3).recipe, "say:Well done!");
}

// A type that plays sounds by place names them from the sound list, each once.
TEST(Places, TheSoundsAtPlacesAreNamedOnceEachInTheOrderFirstListed) {
    const auto& sounds = rooms::sound_list();
    const auto at = [&](int p) { return sounds[static_cast<std::size_t>(p)].name; };
    // The second 14 is dropped and the rest keep the order of the call: 14, 1, 3, not sorted by
    // place.
    EXPECT_EQ(kit::sounds_at({14, 1, 14, 3}), (std::vector<std::string>{at(14), at(1), at(3)}));
}

TEST(Places, EveryPinnedObjectRunHoldsItsTypesOrIsKeptFree) {
    const rt::Catalogue app = rooms::app_catalogue();
    for (const PinnedRun& run : rooms::object_runs()) {
        for (int k = 0; k < run.count; ++k) {
            const std::string& at = app.objects[static_cast<std::size_t>(run.first + k)].name;
            // A run without names expects a blank at each of its places; otherwise its k-th name
            // stands at first + k. Reading names by k relies on the run having as many names as
            // places, the rule that the short run case above covers.
            EXPECT_EQ(at, run.names.empty() ? "" : run.names[static_cast<std::size_t>(k)])
                << run.holds << ", place " << run.first + k;
        }
    }
}

}  // namespace
