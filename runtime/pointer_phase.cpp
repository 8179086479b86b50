#include "runtime/game.h"

// The pointer phase of a frame: the finger's events since the last frame, then press,
// release, leave and released-anywhere, each to every instance under the pointer.
namespace rt {

void Game::run_pointer(std::span<const PointerEvent> input) {
    pointer_.pressed = false;
    pointer_.released = false;
    for (const PointerEvent& event : input) {
        if (ads_.covers_app()) {
            // A full-screen ad takes the whole touch: the app sees neither its press nor its
            // release nor where it was. The release closes the ad; what follows it in the
            // same frame is the app's again.
            if (event.kind == PointerEvent::Kind::release) {
                ads_.release_on_cover(event.x, event.y);
            }
            continue;
        }
        pointer_.x = event.x;
        pointer_.y = event.y;
        if (event.kind == PointerEvent::Kind::press) {
            pointer_.pressed = true;
            pointer_.held = true;
        } else if (event.kind == PointerEvent::Kind::release) {
            pointer_.released = true;
            pointer_.held = false;
        }
    }
    if (ads_.covers_app()) {
        // A finger that was down when the ad came is the ad's too.
        pointer_.pressed = pointer_.released = pointer_.held = false;
    }

    // Instances created while the events are delivered get none of them this frame.
    const std::size_t existing = instances_.size();
    std::vector<Instance*> under;
    const auto deliver = [&](void (Instance::*handler)()) {
        under.clear();
        for (std::size_t i = 0; i < existing; ++i) {
            Instance& inst = *instances_[i];
            if (inst.alive_ && point_in_instance(inst, pointer_.x, pointer_.y)) {
                under.push_back(&inst);
            }
        }
        for (Instance* inst : under) {
            if (inst->alive_) {
                handle(*inst, handler);
            }
        }
    };
    if (pointer_.pressed) {
        deliver(&Instance::on_press);
    }
    if (pointer_.released) {
        deliver(&Instance::on_release);
    }
    for (std::size_t i = 0; i < existing; ++i) {
        Instance& inst = *instances_[i];
        if (inst.alive_ && inst.under_pointer_ &&
            !point_in_instance(inst, pointer_.x, pointer_.y)) {
            inst.under_pointer_ = false;
            handle(inst, &Instance::on_leave);
        }
    }
    if (pointer_.released) {
        for (std::size_t i = 0; i < existing; ++i) {
            if (instances_[i]->alive_) {
                handle(*instances_[i], &Instance::on_release_anywhere);
            }
        }
    }
    for (const auto& inst : instances_) {
        if (inst->alive_) {
            inst->under_pointer_ = point_in_instance(*inst, pointer_.x, pointer_.y);
        }
    }
}

}  // namespace rt
