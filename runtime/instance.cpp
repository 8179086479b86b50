#include "runtime/instance.h"

namespace rt {

void Instance::set_countdown(int index, int frames) {
    fires_at_[static_cast<std::size_t>(index)] = frames > 0 ? services().frame() + frames : -1;
}

int Instance::countdown(int index) const {
    const std::int64_t at = fires_at_[static_cast<std::size_t>(index)];
    return at < 0 ? 0 : static_cast<int>(at - services().frame());
}

void Instance::destroy() {
    instances().destroy(*this);
}

void Instance::draw_self() {
    if (picture != nullptr) {
        drawing().draw_picture(*picture, frame, x, y, xscale, yscale, angle, white, 1.0);
    }
}

const ObjectType& Instance::type() const {
    return instances().object_type(type_id_);
}

}  // namespace rt
