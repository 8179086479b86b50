/*
 * Lets an instance act on itself through its game. Game::spawn sets game_ before on_create, so
 * these methods work from that handler on, but not in a constructor.
 */
#include "runtime/instance.h"

#include "runtime/game.h"

namespace rt {

void Instance::set_countdown(int index, int frames) {
    // Stores the due frame, not the frames left: 30 set at frame 100 stores 130, and countdown
    // gives 20 at frame 110. Zero or less stores -1, which countdown reads as 0.
    fires_at_[static_cast<std::size_t>(index)] = frames > 0 ? game_->frame() + frames : -1;
}

int Instance::countdown(int index) const {
    const std::int64_t at = fires_at_[static_cast<std::size_t>(index)];
    return at < 0 ? 0 : static_cast<int>(at - game_->frame());
}

void Instance::destroy() {
    game_->destroy(*this);
}

void Instance::draw_self() {
    if (picture != nullptr) {
        game_->draw_picture(*picture, frame, x, y, xscale, yscale, angle, white, 1.0);
    }
}

const ObjectType& Instance::type() const {
    return game_->object_type(type_id_);
}

}  // namespace rt
