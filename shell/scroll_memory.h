#pragma once

#include <memory>

#include "runtime/instance.h"
#include "shell/menu_globals.h"

namespace shell {

// obj_save: the scroll memory, one long-lived instance for the whole run. It gives each
// room back the carousel offset it was left with.
class ScrollMemory final : public rt::Instance {
public:
    explicit ScrollMemory(std::shared_ptr<MenuGlobals> globals) : globals_(std::move(globals)) {}

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;

    MenuGlobals& globals() const { return *globals_; }

private:
    std::shared_ptr<MenuGlobals> globals_;
};

}  // namespace shell
