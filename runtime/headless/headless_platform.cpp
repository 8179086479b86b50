#include "runtime/headless/headless_platform.h"

namespace rt {

SurfaceId HeadlessPlatform::surface_create(int width, int height) {
    if (width <= 0 || height <= 0 || width > max_texture_side || height > max_texture_side) {
        return 0;
    }
    const SurfaceId id = next_surface_++;
    surfaces_[id] = {width, height};
    return id;
}

}  // namespace rt
