#pragma once

#include <string>
#include <vector>

namespace cook {

// Runs a program found on PATH with these arguments (argv[0] is its name; no shell sees
// them) and waits for it. A program that cannot be started is an error naming it and the
// Debian package that brings it; an exit other than 0 is an error naming the program.
void run_program(const std::vector<std::string>& argv, const std::string& package);

}  // namespace cook
