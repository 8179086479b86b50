/*
 * Queues the sounds asked for during a frame and gives them voices when end_frame runs. A voice's
 * end is worked out from the sound's length when it starts, and nothing reports back from the
 * output, so the frame numbers passed to end_frame and to the queries must come from the same
 * count.
 */
#include "runtime/mixer.h"

#include <algorithm>

namespace rt {

void Mixer::play(const Sound& sound, int priority) {
    requests_.push_back({&sound, priority});
}

void Mixer::stop(const Sound& sound) {
    // Sounds are matched by address, in the queue and on the voices alike.
    std::erase_if(requests_, [&](const Request& r) { return r.sound == &sound; });
    for (int v = 0; v < voice_count; ++v) {
        if (voices_[v].sound == &sound) {
            halt(v);
        }
    }
}

void Mixer::stop_all() {
    requests_.clear();
    for (int v = 0; v < voice_count; ++v) {
        if (voices_[v].sound != nullptr) {
            halt(v);
        }
    }
}

void Mixer::halt(int voice) {
    out_.halt(voice);
    voices_[voice].sound = nullptr;
}

void Mixer::end_frame(std::int64_t frame) {
    for (const Request& request : requests_) {
        int chosen = -1;
        for (int v = 0; v < voice_count && chosen < 0; ++v) {
            if (!busy(voices_[v], frame)) {
                chosen = v;
            }
        }
        if (chosen < 0) {
            // Every voice is busy: the oldest of the lowest priority, if not above ours.
            for (int v = 0; v < voice_count; ++v) {
                const Voice& cand = voices_[v];
                // With priorities 5, 3, 3 and start orders 0, 7, 4, the third voice is chosen.
                if (chosen < 0 || cand.priority < voices_[chosen].priority ||
                    (cand.priority == voices_[chosen].priority &&
                     cand.order < voices_[chosen].order)) {
                    chosen = v;
                }
            }
            // An equal priority gives way to the new sound. Only this request is dropped; later
            // ones still get their try.
            if (voices_[chosen].priority > request.priority) {
                continue;
            }
            halt(chosen);
        }
        // A length of at least one frame keeps the voice busy for the rest of this loop. A sound
        // of 10 frames started at frame 100 ends at 110 and is busy through 109.
        voices_[chosen] =
            Voice{request.sound, request.priority,
                  frame + std::max(1, out_.length_frames(*request.sound)), next_order_++};
        out_.start(chosen, *request.sound);
    }
    requests_.clear();
}

int Mixer::playing(std::int64_t frame) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return busy(v, frame); }));
}

const Sound* Mixer::voice_sound(int voice, std::int64_t frame) const {
    return busy(voices_[voice], frame) ? voices_[voice].sound : nullptr;
}

}  // namespace rt
