#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace harness {

// What a test's helper looked up, for the test to use. Where it is missing, the running test
// fails, naming it, and ends by an exception that GoogleTest reports as that test's failure,
// as `Sim::only` does: a helper that hands out a reference has no safe value to return, and
// a fatal assertion needs a function that returns nothing. The other tests of the program
// still run.
template <class T>
T& found(T* thing, const std::string& what) {
    if (thing == nullptr) {
        ADD_FAILURE() << "no " << what;
        throw std::runtime_error("no " + what);
    }
    return *thing;
}

}  // namespace harness
