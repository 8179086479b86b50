/*
 * Turns a ButtonAction into one call on the room or service views, building the store address
 * first where one is needed.
 */
#include "shell/button_action.h"

#include "build_settings.h"
#include "runtime/world.h"

namespace shell {

std::string with_language(const std::string& address) {
    // An address ending in "?id=x" gets "&hl=en"; one without a question mark gets "?hl=en".
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "hl=en";
}

std::string store_address(const std::string& page) {
    if (page == "more_apps") {
        return build_settings::store_more_apps;
    }
    if (page == "no_ads") {
        return build_settings::store_no_ads;
    }
    // "app" lands here, and so does any unknown or empty page name, without an error.
    return build_settings::store_app;
}

void run_action(rt::Rooms& rooms, rt::Services& services, const ButtonAction& action) {
    switch (action.kind) {
        // Only this kind reads action.room; the request takes effect at the frame's end.
        case ButtonAction::Kind::go_to:
            rooms.goto_room(action.room);
            break;
        case ButtonAction::Kind::next_room:
            rooms.goto_next_room();
            break;
        case ButtonAction::Kind::previous_room:
            rooms.goto_previous_room();
            break;
        case ButtonAction::Kind::open_store:
            services.open_url(with_language(store_address(action.page)));
            break;
        // The share text is the app's own page without the language parameter.
        case ButtonAction::Kind::share_app:
            services.share(build_settings::store_app);
            break;
        case ButtonAction::Kind::end_app:
            services.end_app();
            break;
    }
}

}  // namespace shell
