/*
 * Binds SDL2_mixer at run time into a table of function pointers. Failure is reported through the
 * table's problem string rather than thrown, so a caller must find that empty before calling
 * through a pointer.
 */
#include "runtime/sdl/mixer_library.h"

#include <SDL.h>

namespace rt {

namespace {

// The name SDL2_mixer's 2.x releases give their library on Linux.
constexpr const char* library_name = "libSDL2_mixer-2.0.so.0";

template <typename Function>
void look_up(void* library, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    // Keeps the first failure only: if Mix_QuerySpec and Mix_FreeChunk are both missing, the
    // message names Mix_QuerySpec, and both pointers are null.
    if (function == nullptr && problem.empty()) {
        problem = std::string(library_name) + " has no " + name;
    }
}

}  // namespace

MixerLibrary load_mixer_library() {
    MixerLibrary mix;
    void* library = SDL_LoadObject(library_name);
    // Returning here leaves every pointer null, with problem set.
    if (library == nullptr) {
        mix.problem = std::string("cannot load SDL2_mixer: ") + SDL_GetError();
        return mix;
    }
    look_up(library, "Mix_OpenAudioDevice", mix.open_audio_device, mix.problem);
    look_up(library, "Mix_AllocateChannels", mix.allocate_channels, mix.problem);
    look_up(library, "Mix_QuerySpec", mix.query_spec, mix.problem);
    look_up(library, "Mix_LoadWAV_RW", mix.load_wav, mix.problem);
    look_up(library, "Mix_FreeChunk", mix.free_chunk, mix.problem);
    look_up(library, "Mix_PlayChannelTimed", mix.play_channel_timed, mix.problem);
    look_up(library, "Mix_HaltChannel", mix.halt_channel, mix.problem);
    look_up(library, "Mix_CloseAudio", mix.close_audio, mix.problem);
    return mix;
}

}  // namespace rt
