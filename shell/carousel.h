#pragma once

#include <memory>

#include "runtime/instance.h"
#include "shell/menu_globals.h"

namespace shell {

// obj_menu: the carousel controller of a menu room. It creates the room's boxes, lets the
// finger drag the row and glides a box into the centre when the finger lifts.
class Carousel final : public rt::Instance {
public:
    static constexpr double box_spacing = 1024;
    static constexpr double glide_speed = 38;   // scrl_spd
    static constexpr double swipe_travel = 50;  // drag travel that counts as a swipe
    static constexpr double band_margin = 100;  // the drag band leaves this out top and bottom

    explicit Carousel(std::shared_ptr<MenuGlobals> globals) : globals_(std::move(globals)) {}

    void on_create() override;
    void on_step() override;

private:
    void drag();
    void glide();
    rt::Instance* glide_target() const;

    int boxes_ = 0;
    double spr_width_ = 512;
    double scroll_start_ = 0;
    bool mouse_set_ = false;
    std::shared_ptr<MenuGlobals> globals_;
};

}  // namespace shell
