#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/platform.h"

namespace rt {

// AudioOut on SDL2_mixer: 22,050 Hz mono, one mixer channel for each of the runtime's
// voices. Recordings are loaded from the cooked files when first played. Without an audio
// device the app runs silent, each sound lasting the frames the sound list gives it.
class SdlAudio final : public AudioOut {
public:
    static constexpr int rate = 22050;

    explicit SdlAudio(std::filesystem::path asset_dir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Why there is no sound, or "" when there is.
    const std::string& silence_reason() const { return silence_reason_; }

    void start(int voice, const Sound& sound) override;
    void halt(int voice) override;
    int length_frames(const Sound& sound) const override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    Mix_Chunk& chunk_of(const Sound& sound) const;

    std::filesystem::path asset_dir_;
    std::string silence_reason_;
    int bytes_per_frame_ = 2;  // of the opened device: sample size × channels
    int device_rate_ = rate;
    mutable std::unordered_map<const Sound*, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
};

}  // namespace rt
