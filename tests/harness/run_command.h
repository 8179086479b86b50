#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace harness {

// What a shell command printed (its output and its errors) and its exit status as
// pclose gives it.
struct Outcome {
    int status = -1;
    std::string output;
};

inline Outcome run_command(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    Outcome result;
    std::array<char, 4096> buf{};
    while (pipe != nullptr && std::fgets(buf.data(), buf.size(), pipe) != nullptr) {
        result.output += buf.data();
    }
    result.status = pipe != nullptr ? pclose(pipe) : -1;
    return result;
}

}  // namespace harness
