#include "runtime/sdl/sdl_audio.h"

#include <stdexcept>

#include "runtime/mixer.h"
#include "runtime/sdl/asset_files.h"

namespace rt {

SdlAudio::SdlAudio(std::filesystem::path asset_dir, System& log)
    : asset_dir_(std::move(asset_dir)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        device_ = Device{std::string("no audio device: ") + SDL_GetError()};
        return;
    }
    started_ = true;
    opening_ = std::async(std::launch::async, open_device);
}

SdlAudio::Device SdlAudio::open_device() {
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 1024) != 0) {
        return {std::string("cannot open the audio device: ") + Mix_GetError()};
    }
    Mix_AllocateChannels(Mixer::voice_count);
    Device d;
    Uint16 format = 0;
    int channels = 1;
    Mix_QuerySpec(&d.rate, &format, &channels);
    d.bytes_per_frame = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    return d;
}

const SdlAudio::Device& SdlAudio::device() const {
    if (!device_) {
        device_ = opening_.get();
        if (!device_->silence_reason.empty()) {
            log_.debug("running silent: " + device_->silence_reason);
        }
    }
    return *device_;
}

SdlAudio::~SdlAudio() {
    if (!started_) {
        return;
    }
    if (device().silence_reason.empty()) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk& SdlAudio::chunk_of(const Sound& sound) const {
    auto& slot = chunks_[&sound];
    if (!slot) {
        const std::filesystem::path file = sound_file(asset_dir_, sound);
        slot.reset(Mix_LoadWAV(file.c_str()));
        if (!slot) {
            throw std::runtime_error("cannot load sound " + sound.name + " from " + file.string() +
                                     ": " + Mix_GetError());
        }
    }
    return *slot;
}

void SdlAudio::start(int voice, const Sound& sound) {
    if (device().silence_reason.empty()) {
        Mix_PlayChannel(voice, &chunk_of(sound), 0);
    }
}

void SdlAudio::halt(int voice) {
    if (device().silence_reason.empty()) {
        Mix_HaltChannel(voice);
    }
}

int SdlAudio::length_frames(const Sound& sound) const {
    const Device& d = device();
    if (!d.silence_reason.empty()) {
        return sound.frames;
    }
    const auto samples = static_cast<long long>(chunk_of(sound).alen) / d.bytes_per_frame;
    // Whole frames, rounded up: a voice is busy until its last sample has played.
    return static_cast<int>((samples * 60 + d.rate - 1) / d.rate);
}

}  // namespace rt
