// The quizzes' room chains: each stands together in the room order, so that a right card
// always leads to a room of its own quiz, and a walk from the menu box, always answering
// right, reaches the last room and comes back to the first.
#include <algorithm>
#include <set>

#include "app/app_catalogue.h"
#include "kit/room_kit.h"
#include "shell/menu_table.h"
#include "tests/quizzes/picture/quiz_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace quiz_test;

struct Chain {
    const char* name;
    std::vector<std::string> rooms;
    const char* menu;
    int box;
};

std::vector<Chain> chains() {
    std::vector<std::string> colour;
    for (const quizzes::ColourRoom& r : quizzes::colour_rooms()) colour.push_back(r.room);
    return {{"numbers", quizzes::quiz_rooms(quizzes::number_quiz()), "rm_sub1", 4},
            {"letters", quizzes::quiz_rooms(quizzes::alphabet_quiz()), "rm_sub2", 5},
            {"fruits_and_vegetables", quizzes::quiz_rooms(quizzes::fruit_vegetable_quiz()),
             "rm_sub5", 4},
            {"colours", colour, "rm_sub3", 4}};
}

TEST(QuizChains, EachRoomIsFollowedByARoomOfItsQuizButTheLast) {
    const rt::Catalogue app = rooms::app_catalogue();
    const auto index_of = [&](const std::string& name) {
        for (std::size_t i = 0; i < app.rooms.size(); ++i) {
            if (app.rooms[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    for (const Chain& c : chains()) {
        SCOPED_TRACE(c.name);
        const int first = index_of(c.rooms.front());
        ASSERT_GE(first, 0);
        EXPECT_EQ(shell::menu_target(c.menu, c.box), c.rooms.front());
        for (std::size_t k = 0; k + 1 < c.rooms.size(); ++k) {
            EXPECT_EQ(app.rooms[static_cast<std::size_t>(first) + k + 1].name, c.rooms[k + 1])
                << "after " << c.rooms[k];
        }
    }
}

// Every room but the last holds its controller; the last holds the last question.
TEST(QuizChains, TheLastRoomHoldsTheLastQuestionAndTheOthersTheController) {
    const rt::Catalogue app = rooms::app_catalogue();
    for (const quizzes::Quiz* quiz : quizzes::three_choice_quizzes()) {
        const auto names = quizzes::quiz_rooms(*quiz);
        for (const rt::RoomDef& room : app.rooms) {
            const auto at = std::find(names.begin(), names.end(), room.name);
            if (at == names.end()) continue;
            const std::string holds =
                at + 1 == names.end() ? quiz->items.back().question : quiz->controller;
            const auto placed =
                std::count_if(room.placements.begin(), room.placements.end(),
                              [&](const rt::Placement& p) { return p.type == holds; });
            EXPECT_EQ(placed, 1) << room.name;
        }
    }
}

// Every type that comes to stand in a quiz room as it lays out its question is one that its
// placed types name as created (by name, by place or for the room), so that the pictures a
// room may show can be known before it starts.
TEST(QuizChains, EveryTypeARoomCreatesIsNamedByWhatItHolds) {
    harness::Sim sim;
    const rt::Game& game = sim.game();
    std::vector<std::string> rooms;
    for (const Chain& c : chains()) {
        rooms.push_back(c.rooms.front());
        rooms.push_back(c.rooms.back());
    }
    for (const quizzes::ColourRoom& r : quizzes::colour_rooms()) rooms.push_back(r.room);
    for (const std::string& room : rooms) {
        SCOPED_TRACE(room);
        sim.goto_room(room);
        std::set<std::string> named;
        std::vector<std::string> open;
        for (const rt::Placement& p :
             rt::GameProbe::catalogue(game).rooms[game.room_index()].placements) {
            open.push_back(p.type);
        }
        while (!open.empty()) {
            const std::string type = open.back();
            open.pop_back();
            if (!named.insert(type).second) continue;
            const rt::ObjectType& def = game.object_type(rt::GameProbe::type_id(game, type));
            for (const std::string& t : def.creates) open.push_back(t);
            if (def.creates_in) {
                for (const std::string& t : def.creates_in(room)) open.push_back(t);
            }
        }
        for (int f = 0; f < 12; ++f) {
            for (const auto& inst : rt::GameProbe::instances(game)) {
                const std::string& type = game.object_type(inst->type_id()).name;
                if (inst->alive() && !inst->persistent()) {
                    EXPECT_TRUE(named.contains(type)) << type;
                }
            }
            sim.step();
        }
    }
}

// A walk through a quiz from its menu box.
class QuizWalk : public shell_test::Menu, public testing::WithParamInterface<Chain> {
protected:
    // The right card of the room, once its question is laid out.
    rt::Instance* right_card() {
        for (int i = 0; i < 15; ++i) {
            for (const auto& inst : rt::GameProbe::instances(sim.game())) {
                if (!inst->alive()) continue;
                const std::string& type = sim.game().object_type(inst->type_id()).name;
                for (const quizzes::QuestionMember& q : quizzes::question_members()) {
                    if (q.name == type && !q.right_card.empty() && sim.first(q.right_card)) {
                        return sim.first(q.right_card);
                    }
                }
                for (const quizzes::ColourRoom& r : quizzes::colour_rooms()) {
                    const std::string& right = r.answers[static_cast<std::size_t>(r.right)];
                    if (r.room == sim.room() && type == right) return inst.get();
                }
            }
            sim.step();
        }
        return nullptr;
    }
};

TEST_P(QuizWalk, AnsweringRightReachesTheLastRoomAndComesBackToTheFirst) {
    const Chain& c = GetParam();
    enter(c.menu);
    settle();
    open_box(c.box);
    for (std::size_t k = 0; k <= c.rooms.size(); ++k) {
        const std::string& expected = c.rooms[k % c.rooms.size()];
        ASSERT_EQ(sim.room(), expected);
        if (k == c.rooms.size()) break;
        rt::Instance* card = right_card();
        ASSERT_NE(card, nullptr) << sim.room();
        sim.tap(card->x, card->y);
        ASSERT_TRUE(sim.step_until_room(c.rooms[(k + 1) % c.rooms.size()], 70)) << sim.room();
    }
    const rt::Instance* close = sim.first(shell::menu_entry(c.rooms.front())->way_back.type);
    ASSERT_NE(close, nullptr);
    sim.tap(close->x, close->y);
    sim.step(10);
    EXPECT_EQ(sim.room(), c.menu);
}

INSTANTIATE_TEST_SUITE_P(Quizzes, QuizWalk, testing::ValuesIn(chains()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
