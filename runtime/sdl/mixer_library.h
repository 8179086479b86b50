#pragma once

#include <SDL_mixer.h>

#include <string>

namespace rt {

// SDL2_mixer, loaded when the audio device is opened rather than with the program. Its
// decoders for music the app never plays (MIDI, MOD, MP3, FLAC, Ogg, Opus) bring 18 more
// libraries; loaded at launch, they lengthen the start and every symbol the GL driver looks
// up as the window opens, about 15 ms before the first frame. Loaded aside and by itself,
// they cost the window nothing. Only the functions the app calls are looked up.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) open_audio_device = nullptr;
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_QuerySpec) query_spec = nullptr;
    decltype(&Mix_LoadWAV_RW) load_wav = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_PlayChannelTimed) play_channel_timed = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    std::string problem;  // why it could not be loaded; "" when it was
};

// Loads the library and looks its functions up. It stays loaded for the rest of the run:
// among the libraries it brings, some may not be unloaded.
MixerLibrary load_mixer_library();

}  // namespace rt
