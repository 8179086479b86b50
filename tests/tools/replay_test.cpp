// The replay tool's output is a contract that other checks read: its lines are compared
// here exactly.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "build_settings.h"
#include "tests/harness/temp_dir.h"
#include "tools/script/script.h"

namespace {

// Runs the tool on the script; one that would hang is ended after a minute.
std::string run_replay(const std::string& script_text, int* status = nullptr) {
    // ctest runs each test in its own process, side by side: one script file per test.
    const std::string path = harness::scratch_dir() +
                             testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".script";
    std::ofstream(path) << script_text;
    const std::string command = "timeout 60 " + std::string(REPLAY_PATH) + " " + path + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (pipe != nullptr && std::fgets(buf.data(), buf.size(), pipe) != nullptr) {
        out += buf.data();
    }
    const int rc = pipe != nullptr ? pclose(pipe) : -1;
    if (status != nullptr) {
        *status = rc;
    }
    return out;
}

// Instance ids depend on how much the rooms hold; the lines are compared without them.
std::string without_ids(const std::string& out) {
    std::istringstream lines(out);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string frame, kind, type, id;
        if (words >> frame >> kind >> type >> id && kind == "inst") {
            std::string rest;
            std::getline(words, rest);
            line = frame + " inst " + type + " ID" + rest;
        }
        result += line + "\n";
    }
    return result;
}

TEST(Replay, PrintsTheTitleGreetingATapAndADump) {
    const std::string out = run_replay(R"(seed 3
# the title, the greeting, then box 1 of the main menu
at 152 press 960 540
at 153 release   # opens the numbers menu
at 154 dump obj_sub_menu_back_btn
run 154
)");
    EXPECT_EQ(without_ids(out), std::string(R"(0 room rm_title
0 ad initialize
0 ad banner_unit )") + build_settings::banner_id +
                                    R"(
0 ad interstitial_unit )" + build_settings::interstitial_id +
                                    R"(
0 ad child_directed 1
1 debug Admob: {"event":"initialize","type":"AdMob"}
1 ad load_interstitial
31 debug Admob: {"event":"Interstitial_onAdLoaded","type":"AdMob"}
150 play snd_hi_kids 0
150 room rm_main
150 ad create_banner 0 1
153 play snd_button 0
153 room rm_sub1
153 ad create_banner 0 1
153 ad interstitial_loaded 1
153 ad show_interstitial
154 inst obj_sub_menu_back_btn ID 96 96 1 1 0 -50 0
)");
}

TEST(Replay, ReportsABadRoomAsAnErrorLineAndStays) {
    const std::string out = run_replay("at 5 goto rm_nowhere\nat 6 dump obj_title_next_room\n");
    EXPECT_NE(out.find("5 error no room named rm_nowhere\n"), std::string::npos) << out;
    EXPECT_NE(out.find("6 inst obj_title_next_room "), std::string::npos) << out;
}

TEST(Replay, DumpsNumbersWithAtMostFourDecimals) {
    // A wiggle button four frames into its wiggle: 0.96 wide, 1.04 high.
    const std::string out = run_replay(R"(seed 1
at 151 press 96 96
at 152 release
at 155 dump obj_menu_rate_btn
)");
    EXPECT_NE(without_ids(out).find("155 inst obj_menu_rate_btn ID 96 96 0.96 1.04 0 0 0\n"),
              std::string::npos)
        << out;
}

// A card dragged far past the room's edge: its x is written whole, not cut short.
TEST(Replay, DumpsAFarPositionWhole) {
    const std::string out = run_replay(R"(seed 1
at 5 goto rmmatching1
at 20 press 347 228
at 21 move 1e300 228
at 22 dump obj_matching_top_01
)");
    std::istringstream line(out.substr(out.find("22 inst obj_matching_top_01 ")));
    std::string frame, kind, type, id, x;
    line >> frame >> kind >> type >> id >> x;
    EXPECT_EQ(std::stod(x), 1e300) << out;
}

// Seconds that `run` takes.
template <class Run>
double seconds_of(Run&& run) {
    const auto started = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// A script of one move a frame, `lines` long.
std::string moves(int lines) {
    std::string script = "seed 1\n";
    for (int f = 1; f <= lines; ++f) {
        script += "at " + std::to_string(f) + " move " + std::to_string(100 + f % 1000) + " 500\n";
    }
    return script;
}

TEST(Replay, ItsTimeGrowsInLineWithTheScript) {
    // Eight times the lines: eight times the time, give or take the start; were every line
    // looked at in every frame, 64 times.
    std::string out;
    const double short_run = seconds_of([&] { out = run_replay(moves(20'000)); });
    const double long_run = seconds_of([&] { out = run_replay(moves(160'000)); });
    EXPECT_LT(long_run, 20 * short_run) << short_run << " s, then " << long_run << " s";
    EXPECT_EQ(out.rfind("0 room rm_title\n", 0), 0u) << out;
    EXPECT_NE(out.find("150 room rm_main\n"), std::string::npos) << out;
}

TEST(Replay, EachLineIsWrittenAsItHappens) {
    const std::string path = harness::scratch_dir() + "forever.script";
    std::ofstream(path) << "run 100000000\n";  // 19 days of frames
    // The shell says the tool's process id, then becomes the tool, ended after a minute.
    const std::string command =
        "sh -c 'echo $$; exec timeout 60 " + std::string(REPLAY_PATH) + " " + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 256> line{};
    ASSERT_NE(std::fgets(line.data(), line.size(), pipe), nullptr);
    const pid_t tool = std::atoi(line.data());
    // Had the tool kept its lines in a buffer, they would come only as it ended.
    std::string first;
    const double took = seconds_of([&] {
        if (std::fgets(line.data(), line.size(), pipe) != nullptr) first = line.data();
    });
    kill(tool, SIGTERM);
    pclose(pipe);
    EXPECT_EQ(first, "0 room rm_title\n");
    EXPECT_LT(took, 20);
}

TEST(Replay, BadScriptsAreRefusedWithTheirLine) {
    int status = 0;
    const std::string out = run_replay("seed 1\nat 10 jump 3 4\n", &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("line 2: unknown action 'jump'"), std::string::npos) << out;
}

struct ParseCase {
    const char* text;
    const char* error;  // "" when it parses
};

class ScriptParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParse, AcceptsOrNamesTheFault) {
    std::istringstream in(GetParam().text);
    const std::string error = GetParam().error;
    if (error.empty()) {
        EXPECT_NO_THROW(script::parse(in));
    } else {
        try {
            script::parse(in);
            ADD_FAILURE() << "parsed: " << GetParam().text;
        } catch (const script::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParse,
    testing::Values(ParseCase{"# only a comment\n\nrun 5\n", ""},
                    ParseCase{"at 3 press 1.5 -2\nat 3 release\nat 4 move 5 6 # drag\n", ""},
                    ParseCase{"at 3 press 1\n", "line 1: expected y"},
                    ParseCase{"at 0 release\n",
                              "line 1: input goes to loop frames, which start at 1"},
                    ParseCase{"run\n", "line 1: expected a frame number"},
                    ParseCase{"seed 1\nat 2 goto\n", "line 2: expected a room"},
                    ParseCase{"at 2 release now\n", "line 1: unexpected 'now'"},
                    ParseCase{"walk 2\n", "line 1: unknown line 'walk'"}));

TEST(ScriptParse, SortsByFrameAndRunsToTheLastActionWithoutARunLine) {
    std::istringstream in("at 9 release\nat 4 press 1 2\nat 9 dump obj_menu\n");
    const script::Script s = script::parse(in);
    ASSERT_EQ(s.actions.size(), 3u);
    EXPECT_EQ(s.actions[0].frame, 4);
    EXPECT_EQ(s.actions[1].kind, script::Action::Kind::release);
    EXPECT_EQ(s.actions[2].name, "obj_menu");
    EXPECT_EQ(s.run_to, 9);
    EXPECT_FALSE(s.seed);
}

}  // namespace
