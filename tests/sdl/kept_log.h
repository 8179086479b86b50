#pragma once

#include <string>
#include <vector>

#include "runtime/platform.h"

namespace sdl_test {

// A System that keeps the log's lines and does nothing else.
class KeptLog final : public rt::System {
public:
    void open_url(const std::string&) override {}
    void share(const std::string&) override {}
    void end_app() override {}
    void debug(const std::string& line) override { lines.push_back(line); }
    bool is_android() const override { return false; }
    std::vector<std::string> lines;
};

}  // namespace sdl_test
