/*
 * Saves the shared scroll offset under the room's index when a room ends and loads it back when a
 * room starts.
 */
#include "shell/scroll_memory.h"

#include "runtime/game.h"
#include "shell/menu_globals.h"

namespace shell {

void ScrollMemory::on_create() {
    // One slot per index from 0 to the last, so a last index of 9 gives 10; the room handlers
    // index into these, so this must run before them.
    game().state<MenuGlobals>().save.assign(static_cast<std::size_t>(game().last_room_index() + 1),
                                            0.0);
}

void ScrollMemory::on_room_start() {
    auto& g = game().state<MenuGlobals>();
    g.scroll = g.save[static_cast<std::size_t>(game().room_index())];
}

void ScrollMemory::on_room_end() {
    auto& g = game().state<MenuGlobals>();
    g.save[static_cast<std::size_t>(game().room_index())] = g.scroll;
}

}  // namespace shell
