/*
 * Room end stores the shared scroll under the room's index and room start loads it, so on_create
 * must size `save` first.
 */
#include "shell/scroll_memory.h"

#include "runtime/world.h"
#include "shell/menu_globals.h"

namespace shell {

void ScrollMemory::on_create() {
    // Indices start at 0, hence the extra slot.
    globals_->save.assign(static_cast<std::size_t>(game().last_room_index() + 1), 0.0);
}

void ScrollMemory::on_room_start() {
    auto& g = *globals_;
    g.scroll = g.save[static_cast<std::size_t>(game().room_index())];
}

void ScrollMemory::on_room_end() {
    auto& g = *globals_;
    g.save[static_cast<std::size_t>(game().room_index())] = g.scroll;
}

}  // namespace shell
