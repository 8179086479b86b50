#pragma once

#include <string>

namespace rt {
class Rooms;
class Services;
}  // namespace rt

namespace shell {

// What a navigation button does when it acts.
struct ButtonAction {
    enum class Kind { go_to, next_room, previous_room, open_store, share_app, end_app };
    Kind kind = Kind::go_to;
    std::string room;  // for go_to
    std::string page;  // for open_store: "app", "more_apps" or "no_ads"
};

// A store page's address with the language parameter "hl=en" joined as the address needs.
std::string with_language(const std::string& address);
// The address of a store page by its role, as the build set it.
std::string store_address(const std::string& page);

// Carries out the action at once (the close-the-app button waits its 50 frames before it
// asks for the end).
void run_action(rt::Rooms& rooms, rt::Services& services, const ButtonAction& action);

}  // namespace shell
