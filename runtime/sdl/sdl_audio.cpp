#include "runtime/sdl/sdl_audio.h"

#include "runtime/mixer.h"
#include "runtime/sdl/asset_files.h"
#include "runtime/sdl/mixer_library.h"

namespace rt {

SdlAudio::SdlAudio(std::filesystem::path asset_dir, const Manifest* manifest, System& log)
    : asset_dir_(std::move(asset_dir)), manifest_(manifest), log_(log) {}

void SdlAudio::open() const {
    if (!device_ && !opening_.valid()) {
        opening_ = std::async(std::launch::async, open_device);
    }
}

// Every reason to run silent is told when the device is first asked for.
SdlAudio::Device SdlAudio::open_device() {
    Device d;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d.silence_reason = std::string("no audio device: ") + SDL_GetError();
        return d;
    }
    d.started = true;
    d.mix = load_mixer_library();
    if (!d.mix.problem.empty()) {
        d.silence_reason = d.mix.problem;
        return d;
    }
    // The recordings' own format, however the device plays: SDL converts as it mixes, and a
    // recording kept for the run takes no more than its file (at 48 kHz stereo it would take
    // 4.4 times as much).
    if (d.mix.open_audio_device(sound_rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        d.silence_reason = std::string("cannot open the audio device: ") + SDL_GetError();
        return d;
    }
    d.mix.allocate_channels(Mixer::voice_count);
    Uint16 format = 0;
    int channels = 1;
    d.mix.query_spec(&d.rate, &format, &channels);
    d.bytes_per_frame = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
    return d;
}

const SdlAudio::Device& SdlAudio::device() const {
    if (!device_) {
        open();
        device_ = opening_.get();
        tell_silence();
    }
    return *device_;
}

void SdlAudio::tell_silence() const {
    if (!device_->silence_reason.empty()) {
        log_.debug("running silent: " + device_->silence_reason);
    }
}

SdlAudio::~SdlAudio() {
    if (!device_) {
        if (!opening_.valid()) {
            return;  // never opened
        }
        device_ = opening_.get();
        if (device_->started) {
            tell_silence();  // audio that never started is told of only when a sound asks
        }
    }
    const Device& d = *device_;
    if (!d.started) {
        return;
    }
    if (d.silence_reason.empty()) {
        d.mix.halt_channel(-1);
        chunks_.clear();
        d.mix.close_audio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk_of(const Sound& sound) const {
    const auto found = chunks_.find(&sound);
    if (found != chunks_.end()) {
        return found->second.get();
    }
    const std::filesystem::path file = sound_file(asset_dir_, sound);
    const CookedBytes read = read_cooked(file, cooked_file(manifest_, sound_path(sound)));
    std::string problem = read.problem;
    const MixerLibrary& mix = device().mix;
    Mix_Chunk* chunk = nullptr;
    if (problem.empty()) {
        chunk = mix.load_wav(
            SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
        if (chunk == nullptr) {
            problem = std::string("cannot be decoded: ") + SDL_GetError();
        }
    }
    if (!problem.empty()) {
        log_.debug("error: sound " + sound.name + ": " + file.string() + " " + problem +
                   "; it stays silent");
    }
    chunks_[&sound] = std::unique_ptr<Mix_Chunk, FreeChunk>(chunk, FreeChunk{mix.free_chunk});
    return chunk;
}

void SdlAudio::start(int voice, const Sound& sound) {
    const Device& d = device();
    if (!d.silence_reason.empty()) {
        return;
    }
    if (Mix_Chunk* chunk = chunk_of(sound)) {
        d.mix.play_channel_timed(voice, chunk, 0, -1);
    }
}

void SdlAudio::halt(int voice) {
    if (const Device& d = device(); d.silence_reason.empty()) {
        d.mix.halt_channel(voice);
    }
}

int SdlAudio::length_frames(const Sound& sound) const {
    const Device& d = device();
    const Mix_Chunk* chunk = d.silence_reason.empty() ? chunk_of(sound) : nullptr;
    if (chunk == nullptr) {
        return sound.frames;
    }
    const auto samples = static_cast<long long>(chunk->alen) / d.bytes_per_frame;
    // Whole frames, rounded up: a voice is busy until its last sample has played.
    return static_cast<int>((samples * 60 + d.rate - 1) / d.rate);
}

}  // namespace rt
