/*
 * Reads sound files into mono float samples and writes them back as 16-bit WAV through libsndfile.
 * Both directions go through `open`, which turns a failed open into an exception and returns a
 * handle that closes itself, so an error thrown midway leaks no file.
 */
#include "tools/cook/wav.h"

#include <sndfile.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace cook {

namespace {

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseFile>;

SoundFile open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), mode, &info));
    if (!file) {
        // With no handle to ask, a null one makes libsndfile report the error of the failed open.
        throw std::runtime_error("cannot " + std::string(mode == SFM_READ ? "read " : "write ") +
                                 path.string() + ": " + sf_strerror(nullptr));
    }
    return file;
}

}  // namespace

Audio read_wav(const std::filesystem::path& path) {
    SF_INFO info{};
    const SoundFile file = open(path, SFM_READ, info);
    const auto frames = static_cast<std::size_t>(info.frames);
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> interleaved(frames * channels);
    if (sf_readf_float(file.get(), interleaved.data(), info.frames) != info.frames) {
        throw std::runtime_error(path.string() + " is cut short");
    }
    Audio audio{info.samplerate, std::vector<float>(frames)};
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += interleaved[f * channels + c];
        // Averaging keeps the mix within the range of its channels: 0.5 and -0.1 give 0.2.
        audio.samples[f] = sum / static_cast<float>(channels);
    }
    return audio;
}

void write_wav(const std::filesystem::path& path, const Audio& audio) {
    for (const float sample : audio.samples) {
        // Written as a negated test so that NaN, which fails every comparison, is refused too.
        // Checking before the open leaves an existing file untouched when a sample is bad.
        if (!(std::abs(sample) <= 1.0f))
            throw std::runtime_error(path.string() + ": sample out of range");
    }
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SoundFile file = open(path, SFM_WRITE, info);
    const auto count = static_cast<sf_count_t>(audio.samples.size());
    const bool written = sf_writef_float(file.get(), audio.samples.data(), count) == count;
    // Closing writes the header's sizes, so it can fail too.
    if (!written || sf_close(file.release()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace cook
