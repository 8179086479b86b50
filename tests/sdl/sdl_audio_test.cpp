// Sound through SDL2_mixer, which is loaded only as the audio device opens: a recording plays
// for its own length, one that will not decode stays silent for its list's frames, and
// without an audio device the app runs silent and says why.
#include "runtime/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "runtime/sdl/asset_files.h"
#include "tests/harness/temp_dir.h"
#include "tests/sdl/kept_log.h"

namespace {

namespace fs = std::filesystem;

using sdl_test::KeptLog;

// A WAV file of 16-bit mono at the cooked rate, `samples` long, its header saying `format`
// (1 is plain PCM; another is no format SDL reads).
std::vector<unsigned char> wav_bytes(std::uint32_t samples, std::uint16_t format = 1) {
    const std::uint32_t data = samples * 2;
    std::vector<unsigned char> out;
    out.reserve(44 + data);
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    const auto tag = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(1, 2);  // mono
    put(rt::sound_rate, 4);
    put(rt::sound_rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put((i % 50) * 400, 2);
    return out;
}

class Audio : public testing::Test {
protected:
    Audio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(dir / "sounds");
    }

    void write(const rt::Sound& sound, const std::vector<unsigned char>& bytes) {
        std::ofstream(rt::sound_file(dir, sound), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        manifest[rt::sound_path(sound)] = {bytes.size(), rt::checksum_of(bytes)};
    }

    const harness::TempDir temp{"sdl_audio"};
    const fs::path& dir = temp.path();
    rt::Manifest manifest;
    KeptLog log;
};

TEST_F(Audio, ARecordingPlaysForItsOwnLength) {
    const rt::Sound sound{"snd_half_second", 90, ""};
    write(sound, wav_bytes(rt::sound_rate / 2));
    {
        rt::SdlAudio audio(dir, &manifest, log);
        EXPECT_EQ(audio.length_frames(sound), 30);
        audio.start(0, sound);
        audio.halt(0);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

TEST_F(Audio, ARecordingThatWillNotDecodeIsNamedAndStaysSilentForItsFrames) {
    const rt::Sound sound{"snd_strange", 90, ""};
    write(sound, wav_bytes(rt::sound_rate / 2, 0x7777));
    rt::SdlAudio audio(dir, &manifest, log);
    EXPECT_EQ(audio.length_frames(sound), 90);
    audio.start(0, sound);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("error: sound snd_strange: "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("cannot be decoded"), std::string::npos) << log.lines[0];
}

TEST_F(Audio, WithoutAnAudioDeviceTheAppRunsSilentAndSaysWhy) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const rt::Sound sound{"snd_half_second", 90, ""};
    write(sound, wav_bytes(rt::sound_rate / 2));
    {
        rt::SdlAudio audio(dir, &manifest, log);
        EXPECT_EQ(audio.length_frames(sound), 90);
        audio.start(0, sound);
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("running silent: no audio device: "), std::string::npos)
        << log.lines[0];
}

}  // namespace
