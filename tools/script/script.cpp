/*
 * Reads a script from a stream line by line, the first word of each line choosing how the rest is
 * read. The words of a line come from one shared stream, so each read starts where the last
 * stopped, and expect_end must come after them to refuse leftovers. Sorting and the default end
 * frame wait until all lines are in.
 */
#include "tools/script/script.h"

#include <algorithm>
#include <sstream>

namespace script {

namespace {

[[noreturn]] void fail(int line, const std::string& message) {
    throw ScriptError("line " + std::to_string(line) + ": " + message);
}

template <class T>
T read(std::istringstream& words, int line, const char* what) {
    T value{};
    // Extraction stops at the first character that doesn't fit: "12x" read as an integer gives 12
    // and leaves "x" for the next read or expect_end to refuse.
    if (!(words >> value)) {
        fail(line, std::string("expected ") + what);
    }
    return value;
}

void expect_end(std::istringstream& words, int line) {
    std::string extra;
    if (words >> extra) {
        fail(line, "unexpected '" + extra + "'");
    }
}

Action read_action(std::istringstream& words, int line) {
    Action action;
    action.frame = read<std::int64_t>(words, line, "a frame number");
    if (action.frame < 1) {
        fail(line, "input goes to loop frames, which start at 1");
    }
    const auto verb = read<std::string>(words, line, "press, move, release, goto or dump");
    if (verb == "press" || verb == "move") {
        action.kind = verb == "press" ? Action::Kind::press : Action::Kind::move;
        action.x = read<double>(words, line, "x");
        action.y = read<double>(words, line, "y");
    } else if (verb == "release") {
        action.kind = Action::Kind::release;
    } else if (verb == "goto" || verb == "dump") {
        action.kind = verb == "goto" ? Action::Kind::go_to : Action::Kind::dump;
        action.name = read<std::string>(words, line, verb == "goto" ? "a room" : "a type");
    } else {
        fail(line, "unknown action '" + verb + "'");
    }
    return action;
}

}  // namespace

Script parse(std::istream& in) {
    Script script;
    std::string text;
    bool ran = false;
    for (int line = 1; std::getline(in, text); ++line) {
        // Without a '#', find gives npos and substr keeps the whole line.
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        if (first == "at") {
            script.actions.push_back(read_action(words, line));
        } else if (first == "seed") {
            script.seed = read<std::uint64_t>(words, line, "a seed");
        } else if (first == "run") {
            // The largest of several run lines wins, and a negative one leaves 0.
            script.run_to =
                std::max(script.run_to, read<std::int64_t>(words, line, "a frame number"));
            ran = true;
        } else {
            fail(line, "unknown line '" + first + "'");
        }
        expect_end(words, line);
    }
    // Must be stable: frames 5, 3, 5 become 3, 5, 5 with the two 5s still in script order.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    // Relies on the sort, which puts the latest frame at the back.
    if (!ran && !script.actions.empty()) {
        script.run_to = script.actions.back().frame;
    }
    return script;
}

}  // namespace script
