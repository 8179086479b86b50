#include "runtime/headless/headless_platform.h"

namespace rt {

std::vector<PointerEvent> HeadlessPlatform::poll_input() {
    std::vector<PointerEvent> events;
    events.swap(input_);
    return events;
}

SurfaceId HeadlessPlatform::surface_create(int width, int height) {
    const SurfaceId id = next_surface_++;
    surfaces_[id] = {width, height};
    return id;
}

}  // namespace rt
