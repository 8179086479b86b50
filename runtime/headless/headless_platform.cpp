#include "runtime/headless/headless_platform.h"

namespace rt {

SurfaceId HeadlessPlatform::surface_create(int width, int height) {
    const SurfaceId id = next_surface_++;
    surfaces_[id] = {width, height};
    return id;
}

}  // namespace rt
