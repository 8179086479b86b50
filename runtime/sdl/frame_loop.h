#pragma once

#include "runtime/game.h"
#include "runtime/sdl/sdl_platform.h"

namespace rt {

// Runs the started game at its 60 frames a second until it ends or its window is closed,
// readying the room's pictures between frames and sleeping the rest of the time. After a stall (a
// dragged window, a slow disk) it carries on from the present rather than racing through the frames
// it missed.
void run_frames(Game& game, SdlPlatform& platform);

}  // namespace rt
