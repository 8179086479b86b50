/*
 * Starts a program directly with posix_spawnp, waits for it and turns each outcome but exit code 0
 * into an exception.
 */
#include "tools/cook/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace cook {

void run_program(const std::vector<std::string>& argv, const std::string& package) {
    const std::string& name = argv.at(0);
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which outlive the call; the null pointer after them
    // ends the list.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        throw std::runtime_error("cannot run " + name + " (" + std::strerror(error) +
                                 "); install " + package + " with tools/setup-debian.sh");
    }
    int status = 0;
    // A signal arriving here can interrupt the wait with EINTR; the child is not yet reaped then,
    // so the wait begins again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost " + name + ": " + std::strerror(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    const std::string how = WIFEXITED(status)
                                ? "exited with " + std::to_string(WEXITSTATUS(status))
                                : "was stopped by signal " + std::to_string(WTERMSIG(status));
    throw std::runtime_error(name + " " + how + " (is " + package + " installed?)");
}

}  // namespace cook
