#include "shell/shell_types.h"

#include "shell/ad_objects.h"
#include "shell/carousel.h"
#include "shell/menu_box.h"
#include "shell/picture_object.h"
#include "shell/press_button.h"
#include "shell/scroll_memory.h"
#include "shell/title_timer.h"
#include "shell/wiggle_button.h"

namespace shell {

namespace {
template <class T>
rt::ObjectType plain(const char* name, std::vector<std::string> sounds = {}) {
    return {
        .name = name, .make = [] { return std::make_unique<T>(); }, .sounds = std::move(sounds)};
}
}  // namespace

std::vector<rt::ObjectType> shell_types() {
    std::vector<rt::ObjectType> types{
        plain<TitleTimer>("obj_title_next_room", {"snd_hi_kids"}),
        {.name = "obj_menu",
         .make = [] { return std::make_unique<Carousel>(); },
         .creates = {"obj_boxes"}},
        {.name = "obj_boxes",
         .make = [] { return std::make_unique<MenuBox>(); },
         .sounds = {"snd_button"},
         .draws = {"spr_box_{room}"}},
        plain<ScrollMemory>("obj_save"),
        plain<AdMob>("admob"),
        plain<ShowInterstitial>("obj_show_int_ad"),
        plain<HideBanner>("hide_banner"),
        plain<LoadBanner>("load_banner"),
        plain<PictureObject>("obj_picture"),
    };
    for (const PressMember& m : press_members()) {
        types.push_back({.name = m.name,
                         .make = [&m] { return std::make_unique<PressButton>(m); },
                         .picture = m.picture,
                         .depth = m.depth});
    }
    for (const WiggleMember& m : wiggle_members()) {
        types.push_back({.name = m.name,
                         .make = [&m] { return std::make_unique<WiggleButton>(m); },
                         .picture = m.picture,
                         .sounds = {m.sound},
                         .depth = m.depth});
    }
    return types;
}

}  // namespace shell
