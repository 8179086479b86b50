#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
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

    // Opening the device can take a tenth of a second; it is opened aside, while the
    // window opens and the first frame is drawn, and the first sound waits for it.
    SdlAudio(std::filesystem::path asset_dir, System& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void start(int voice, const Sound& sound) override;
    void halt(int voice) override;
    int length_frames(const Sound& sound) const override;

private:
    struct Device {
        std::string silence_reason;  // "" when the device is open
        int rate = SdlAudio::rate;
        int bytes_per_frame = 2;  // sample size × channels
    };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    static Device open_device();
    const Device& device() const;
    Mix_Chunk& chunk_of(const Sound& sound) const;

    std::filesystem::path asset_dir_;
    System& log_;
    bool started_ = false;  // SDL's audio is initialised
    mutable std::future<Device> opening_;
    mutable std::optional<Device> device_;
    mutable std::unordered_map<const Sound*, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
};

}  // namespace rt
