/*
 * Carries out the system services through a spawned launcher, SDL's clipboard and event queue, and
 * stderr. A failure to open or share goes to the debug line and is not returned to the caller.
 */
#include "runtime/system/desktop_system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

extern char** environ;

namespace rt {

void DesktopSystem::open_url(const std::string& address) {
    // The argument vector takes pointers to non-const char, so both strings are local copies that
    // outlive the spawn call.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno, hence strerror(failed) below.
    const int failed = posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ);
    if (failed != 0) {
        debug("cannot open " + address + ": xdg-open: " + std::strerror(failed));
        return;
    }
    // The launcher finishes in its own time; wait for it aside so that it leaves no zombie.
    std::thread([child] {
        int status = 0;
        // Only an interruption by a signal repeats the wait; any other result ends the thread.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void DesktopSystem::share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) {
        debug("shared: put on the clipboard: " + text);
    } else {
        debug(std::string("cannot share: the clipboard is not available: ") + SDL_GetError());
    }
}

void DesktopSystem::end_app() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void DesktopSystem::debug(const std::string& line) {
    std::cerr << prefix << line << '\n';
}

}  // namespace rt
