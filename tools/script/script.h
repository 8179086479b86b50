#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace script {

// One scripted line: pointer input delivered in frame `frame`, a room change asked for in
// that frame as a button would, or a dump of the instances of a type after its step phase.
struct Action {
    enum class Kind { press, move, release, go_to, dump };
    std::int64_t frame = 0;
    Kind kind = Kind::move;
    double x = 0;
    double y = 0;
    std::string name;  // the room of go_to, the type of dump
};

// A script of the replay and snapshot tools. Frames count from the app's start, the first
// room's creation being frame 0. Lines:
//   at F press X Y | at F move X Y | at F release | at F goto ROOM | at F dump TYPE
//   seed N | run F        ('#' starts a comment)
struct Script {
    std::optional<std::uint64_t> seed;
    std::vector<Action> actions;  // in frame order, lines of one frame in script order
    std::int64_t run_to = 0;      // the last frame to run
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first fault.
Script parse(std::istream& in);

}  // namespace script
