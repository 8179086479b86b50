#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/platform.h"

namespace rt {

// The voice rule: 32 voices; plays and stops asked for in a frame take effect together at
// its end, so a sound played and stopped in one frame is never heard. When every voice is
// busy a new sound takes the voice of the oldest sound of the lowest priority, if that
// priority is not higher than its own, and is dropped otherwise.
class Mixer {
public:
    static constexpr int voice_count = 32;

    explicit Mixer(AudioOut& out) : out_(out) {}

    void play(const Sound& sound, int priority);
    void stop(const Sound& sound);
    void stop_all();
    // Applies the frame's plays to the voices.
    void end_frame(std::int64_t frame);

    // Voices sounding in this frame.
    int playing(std::int64_t frame) const;
    // The sound on a voice, or nullptr; for tests of the voice rule.
    const Sound* voice_sound(int voice, std::int64_t frame) const;

private:
    struct Voice {
        const Sound* sound = nullptr;
        int priority = 0;
        std::int64_t ends = 0;
        std::uint64_t order = 0;  // start order, for "oldest"
    };
    struct Request {
        const Sound* sound;
        int priority;
    };

    bool busy(const Voice& voice, std::int64_t frame) const {
        return voice.sound != nullptr && voice.ends > frame;
    }
    void halt(int voice);

    AudioOut& out_;
    std::array<Voice, voice_count> voices_{};
    std::vector<Request> requests_;
    std::uint64_t next_order_ = 0;
};

}  // namespace rt
