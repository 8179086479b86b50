/*
 * Gathers the object types of the shell into one list: nine written out by hand, then those that
 * family_types makes from the press and wiggle member tables. A new button of either kind
 * therefore needs a table row and no change here. The sounds, pictures and created objects named
 * beside a type go with it in the list.
 */
#include "kit/picture_object.h"
#include "kit/shared_names.h"
#include "runtime/family.h"
#include "shell/ad_objects.h"
#include "shell/carousel.h"
#include "shell/menu_box.h"
#include "shell/parts.h"
#include "shell/press_button.h"
#include "shell/scroll_memory.h"
#include "shell/shell_names.h"
#include "shell/title_timer.h"
#include "shell/wiggle_button.h"

namespace shell {

std::vector<rt::ObjectType> Parts::types() {
    // One MenuGlobals, made afresh on each call, goes to the carousel, the boxes and the scroll
    // memory, so a list's three menu types work on the same state.
    const auto globals = std::make_shared<MenuGlobals>();
    std::vector<rt::ObjectType> types{
        rt::plain_type<TitleTimer>(obj_title_next_room, {.sounds = {snd_hi_kids}}),
        rt::sharing_type<Carousel>(obj_menu, globals, {.creates = {obj_boxes}}),
        rt::sharing_type<MenuBox>(obj_boxes, globals,
                                  {.sounds = {kit::snd_button}, .draws = {"spr_box_{room}"}}),
        rt::sharing_type<ScrollMemory>(obj_save, globals),
        rt::plain_type<AdMob>(admob),
        rt::plain_type<ShowInterstitial>(obj_show_int_ad),
        rt::plain_type<HideBanner>(kit::hide_banner),
        rt::plain_type<LoadBanner>(load_banner),
        rt::plain_type<kit::PictureObject>(kit::obj_picture),
    };
    for (auto& t : rt::family_types<PressButton>(press_members(), [](const PressMember& m) {
             return rt::ObjectType{.picture = m.picture, .depth = m.depth};
         })) {
        types.push_back(std::move(t));
    }
    // Unlike a press member, a wiggle member names its own sound, the one on_release plays:
    // snd_good_bye for obj_menu_close_btn, for example.
    for (auto& t : rt::family_types<WiggleButton>(wiggle_members(), [](const WiggleMember& m) {
             return rt::ObjectType{.picture = m.picture, .sounds = {m.sound}, .depth = m.depth};
         })) {
        types.push_back(std::move(t));
    }
    return types;
}

}  // namespace shell
