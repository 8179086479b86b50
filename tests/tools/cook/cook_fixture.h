#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace cook_test {

// A folder of the test's own under the system's temporary folder, removed at the end.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("ln-cook-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
