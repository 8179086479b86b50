#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace harness {

// A folder of the test's own under the tests' temporary folder, removed with what it holds
// at the end. mkdtemp makes its name unique, so that runs of the suite side by side, and
// two folders of one test, never share one.
class TempDir {
public:
    explicit TempDir(const std::string& name) {
        std::string pattern = testing::TempDir() + "ln-" + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The program's own folder for what its tests write: in the form of testing::TempDir() (with
// a trailing '/'), but made for this process alone and removed, with what the tests left in
// it, when the program ends.
inline const std::string& scratch_dir() {
    static const TempDir dir("tests");
    static const std::string path = dir.path().string() + "/";
    return path;
}

}  // namespace harness
