#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>

namespace harness {

// What a shell command printed (its output and its errors) and its exit status as waitpid
// gives it.
struct Outcome {
    int status = -1;
    std::string output;
};

// When to end a command that has not ended by itself: once its output holds `stop_at`
// (unless empty), or once `deadline` has passed since it began. It is then killed with all
// it started, and a last line of the output says why.
struct Bounds {
    std::string stop_at;
    std::chrono::milliseconds deadline = std::chrono::hours(1);
};

inline Outcome run_command(const std::string& command, const Bounds& bounds = {}) {
    Outcome result;
    std::array<int, 2> pipe_ends{};
    if (::pipe(pipe_ends.data()) != 0) {
        result.output = "run_command: no pipe";
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);  // a group of its own, so that all it starts can be ended
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::dup2(pipe_ends[1], STDERR_FILENO);
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    if (child < 0) {
        ::close(pipe_ends[0]);
        result.output = "run_command: cannot fork";
        return result;
    }
    ::setpgid(child, child);  // also here: whichever of the two runs first
    const auto until = std::chrono::steady_clock::now() + bounds.deadline;
    std::string why;
    std::array<char, 4096> buf{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            why = "it ran past its deadline of " + std::to_string(bounds.deadline.count()) + " ms";
            break;
        }
        pollfd wait_for{pipe_ends[0], POLLIN, 0};
        if (::poll(&wait_for, 1, static_cast<int>(left.count())) <= 0) {
            continue;  // the time has come, or a signal came: looked at above
        }
        const ssize_t n = ::read(pipe_ends[0], buf.data(), buf.size());
        if (n <= 0) {
            break;  // all it started have ended or closed their output
        }
        result.output.append(buf.data(), static_cast<std::size_t>(n));
        if (!bounds.stop_at.empty() && result.output.find(bounds.stop_at) != std::string::npos) {
            why = "it printed \"" + bounds.stop_at + "\"";
            break;
        }
    }
    if (!why.empty()) {
        ::kill(-child, SIGKILL);
        result.output += "\nrun_command: ended because " + why + "\n";
    }
    ::close(pipe_ends[0]);
    ::waitpid(child, &result.status, 0);
    return result;
}

}  // namespace harness
