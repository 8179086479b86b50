#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/temp_dir.h"

namespace cook_test {

using harness::TempDir;

// The entry of this name in one of the app's lists, so that a test cooks it with its real
// recipe and limits.
template <class Item>
const Item& by_name(const std::vector<Item>& list, const std::string& name) {
    for (const Item& item : list) {
        if (item.name == name) return item;
    }
    throw std::runtime_error("no " + name + " in the app's lists");
}

}  // namespace cook_test
