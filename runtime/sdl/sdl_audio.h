#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/asset_manifest.h"
#include "runtime/platform.h"
#include "runtime/sdl/mixer_library.h"

namespace rt {

// AudioOut on SDL2_mixer, loaded as the device opens: mono at the cooked sounds' rate, one
// mixer channel for each of the runtime's voices. A recording is read from its cooked file
// when first played, decoded, and kept for the run: all of them together are about 10 MB,
// less than a third of one room's pictures. One that is damaged or will not decode is named
// once in the log and stays silent. Without an audio device, or without SDL2_mixer, the app runs
// silent, each sound lasting the frames the sound list gives it.
class SdlAudio final : public AudioOut {
public:
    // Without a manifest, files are taken as they are.
    SdlAudio(std::filesystem::path asset_dir, const Manifest* manifest, System& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starting SDL's audio and opening the device can take a tenth of a second; both are
    // done aside from here on, and a sound waits for them. A sound asked for before this
    // begins them itself.
    void open() const;

    void start(int voice, const Sound& sound) override;
    void halt(int voice) override;
    int length_frames(const Sound& sound) const override;

private:
    struct Device {
        bool started = false;        // SDL's audio is initialised
        std::string silence_reason;  // "" when the device is open
        int rate = sound_rate;
        int bytes_per_frame = 2;  // sample size × channels
        MixerLibrary mix;
    };
    struct FreeChunk {
        decltype(&Mix_FreeChunk) free;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };
    static Device open_device();
    const Device& device() const;
    void tell_silence() const;
    // The decoded recording, or nullptr when it cannot be played.
    Mix_Chunk* chunk_of(const Sound& sound) const;

    std::filesystem::path asset_dir_;
    const Manifest* manifest_;
    System& log_;
    mutable std::future<Device> opening_;
    mutable std::optional<Device> device_;
    // Each sound once played: its recording, or nullptr when it failed.
    mutable std::unordered_map<const Sound*, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
};

}  // namespace rt
