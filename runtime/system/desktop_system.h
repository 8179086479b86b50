#pragma once

#include <string>

#include "runtime/platform.h"

namespace rt {

// The System services on a Linux desktop: addresses open in the desktop's launcher, a
// shared text goes to the clipboard, debug lines go to stderr.
class DesktopSystem final : public System {
public:
    static constexpr const char* prefix = "little-numbers: ";

    // The address is one argument of xdg-open; no shell ever reads it.
    void open_url(const std::string& address) override;
    void share(const std::string& text) override;
    // Asks the window's event loop to close the app.
    void end_app() override;
    void debug(const std::string& line) override;
    bool is_android() const override { return false; }
};

}  // namespace rt
