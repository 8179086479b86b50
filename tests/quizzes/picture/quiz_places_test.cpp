// The object list's places that the quizzes pick from: the wrong cards in item order, the
// question pools of every item but the last; and the places the pools leave out.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app_catalogue.h"
#include "app/places.h"

namespace {

struct PlaceCase {
    int place;
    const char* type;
};

const rt::Catalogue& app() {
    static const rt::Catalogue catalogue = rooms::app_catalogue();
    return catalogue;
}

class QuizPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(QuizPlaces, HoldTheirTypes) {
    EXPECT_EQ(app().objects[static_cast<std::size_t>(GetParam().place)].name, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, QuizPlaces,
    testing::Values(
        PlaceCase{194, "obj_quiz_dump_01"}, PlaceCase{200, "obj_quiz_dump_07"},
        PlaceCase{292, "obj_quiz_dump_99"}, PlaceCase{294, "obj_touch_01"},
        PlaceCase{392, "obj_touch_99"}, PlaceCase{1447, "obj_quiz_alpha_dump_a"},
        PlaceCase{1472, "obj_quiz_alpha_dump_z"}, PlaceCase{1473, "obj_quiz_alpha_touch_a"},
        PlaceCase{1497, "obj_quiz_alpha_touch_y"}, PlaceCase{1926, "obj_quiz_dump_banana"},
        PlaceCase{1930, "obj_quiz_dump_brinjal"}, PlaceCase{1958, "obj_quiz_dump_tamato"},
        PlaceCase{1959, "obj_touch_BANANA"}, PlaceCase{1980, "obj_touch_NECTORINE"},
        PlaceCase{1990, "obj_touch_RASPBERRY"}));

// Place 293 and the places beside the runs hold no type of the runs, and no pool holds the
// last question of its quiz.
TEST(QuizPoolPlaces, NoPoolDrawsTheLastQuestionOrAnythingBesideItsRun) {
    std::set<std::string> in_runs;
    for (const kit::PinnedRun& run : rooms::object_runs()) {
        in_runs.insert(run.names.begin(), run.names.end());
    }
    for (const int place : {193, 293, 393, 1446, 1498, 1925}) {
        const std::string& at = app().objects[static_cast<std::size_t>(place)].name;
        EXPECT_FALSE(in_runs.contains(at)) << place << " " << at;
    }
    for (const char* last : {"obj_touch_100", "obj_quiz_alpha_touch_z", "obj_touch_tomato"}) {
        for (const auto& [first, count] : {std::pair{294, 99}, {1473, 25}, {1959, 32}}) {
            for (int p = first; p < first + count; ++p) {
                EXPECT_NE(app().objects[static_cast<std::size_t>(p)].name, last);
            }
        }
    }
}

}  // namespace
