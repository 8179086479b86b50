#include "runtime/sdl/sdl_audio.h"

#include <stdexcept>

#include "runtime/mixer.h"
#include "runtime/sdl/asset_files.h"

namespace rt {

SdlAudio::SdlAudio(std::filesystem::path asset_dir) : asset_dir_(std::move(asset_dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silence_reason_ = std::string("no audio device: ") + SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 1024) != 0) {
        silence_reason_ = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(Mixer::voice_count);
    Uint16 format = 0;
    int channels = 1;
    Mix_QuerySpec(&device_rate_, &format, &channels);
    bytes_per_frame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
}

SdlAudio::~SdlAudio() {
    if (silence_reason_.empty()) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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
    if (silence_reason_.empty()) {
        Mix_PlayChannel(voice, &chunk_of(sound), 0);
    }
}

void SdlAudio::halt(int voice) {
    if (silence_reason_.empty()) {
        Mix_HaltChannel(voice);
    }
}

int SdlAudio::length_frames(const Sound& sound) const {
    if (!silence_reason_.empty()) {
        return sound.frames;
    }
    const auto samples = static_cast<long long>(chunk_of(sound).alen) / bytes_per_frame_;
    // Whole frames, rounded up: a voice is busy until its last sample has played.
    return static_cast<int>((samples * 60 + device_rate_ - 1) / device_rate_);
}

}  // namespace rt
