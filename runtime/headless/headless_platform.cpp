/*
 * Counts drawing calls and keeps off-screen surfaces in a map keyed by id. The drawing target is a
 * raw pointer into that map: it survives other surfaces coming and going, but whatever removes the
 * target's own surface must reset it. Calls that name a surface go through found, which counts
 * unknown ids; surface_pixel looks for itself and leaves that count alone.
 */
#include "runtime/headless/headless_platform.h"

namespace rt {

PixelSurface* HeadlessPlatform::found(SurfaceId surface) {
    const auto it = surfaces_.find(surface);
    if (it == surfaces_.end()) {
        ++stray_surface_calls_;
        return nullptr;
    }
    return &it->second;
}

void HeadlessPlatform::fill_rect(double x1, double y1, double x2, double y2, Colour colour,
                                 double alpha) {
    ++draws_;
    if (target_ != nullptr) {
        target_->fill_rect(x1, y1, x2, y2, colour, alpha, blend_);
    }
}

void HeadlessPlatform::fill_circle(double x, double y, double radius, Colour colour, double alpha) {
    ++draws_;
    ++circles_;
    if (target_ != nullptr) {
        target_->fill_circle(x, y, radius, colour, alpha, blend_);
    }
}

SurfaceId HeadlessPlatform::surface_create(int width, int height) {
    if (refuse_surfaces_ || width <= 0 || height <= 0 || width > max_texture_side ||
        height > max_texture_side) {
        // Ids start at 1, so 0 can mean failure; a refused request uses up no id.
        return 0;
    }
    const SurfaceId id = next_surface_++;
    surfaces_.emplace(id, PixelSurface(width, height));
    return id;
}

void HeadlessPlatform::surface_free(SurfaceId surface) {
    PixelSurface* s = found(surface);
    if (s == nullptr) {
        return;
    }
    // Without this, the next fill would write through a pointer to an erased surface.
    if (target_ == s) {
        target_ = nullptr;
    }
    surfaces_.erase(surface);
}

void HeadlessPlatform::surface_clear(SurfaceId surface) {
    if (PixelSurface* s = found(surface)) {
        s->clear();
    }
}

void HeadlessPlatform::surface_set_target(SurfaceId surface) {
    // An unknown id leaves no target, so later shapes are counted but land in no surface.
    target_ = found(surface);
}

void HeadlessPlatform::draw_surface(SurfaceId surface, double, double) {
    if (found(surface) != nullptr) {
        ++draws_;
    }
}

void HeadlessPlatform::lose_surfaces() {
    surfaces_.clear();
    target_ = nullptr;
}

std::uint32_t HeadlessPlatform::surface_pixel(SurfaceId surface, int x, int y) const {
    const auto it = surfaces_.find(surface);
    return it == surfaces_.end() ? 0 : it->second.at(x, y);
}

}  // namespace rt
