#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace cook {

// What one cooking pass did: items made, items whose stamp matched, and the items that
// came out wrong (each message names the item); any failure fails the cook.
struct Tally {
    int cooked = 0;
    int fresh = 0;
    std::vector<std::string> failures;
};

// Runs one step of cooking an item; an error on the way is raised again with the item's
// name in front, so that the message says which recipe to look at.
template <class Step>
auto for_item(const std::string& name, Step&& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

}  // namespace cook
