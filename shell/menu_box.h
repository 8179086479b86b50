#pragma once

#include <memory>

#include "runtime/instance.h"
#include "shell/menu_globals.h"

namespace shell {

// obj_boxes: one picture box of a menu carousel. It follows the row, grows toward the
// centre, shrinks under a held finger, and opens its room when tapped in the centre.
class MenuBox final : public rt::Instance {
public:
    static constexpr double max_scaling = 0.3;  // what a box loses 1024 units from the centre
    static constexpr double tap_space = 15;     // tap tolerance

    explicit MenuBox(std::shared_ptr<MenuGlobals> globals) : globals_(std::move(globals)) {}

    void on_create() override;
    void on_step() override;
    void on_release() override;
    void on_draw() override;

    int box = 0;
    double scale = 1;
    double downscale = 0;

private:
    std::shared_ptr<MenuGlobals> globals_;
};

}  // namespace shell
