#pragma once

#include <filesystem>
#include <vector>

namespace cook {

// Mono sound as samples from -1 to 1 at a sample rate.
struct Audio {
    int rate = 0;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Reads a sound file through libsndfile (any layout it knows); more than one channel is
// mixed down to mono.
Audio read_wav(const std::filesystem::path& path);
// Writes a RIFF WAVE of 16-bit PCM, mono; samples outside -1..1 are an error (the shaping
// never leaves any).
void write_wav(const std::filesystem::path& path, const Audio& audio);

}  // namespace cook
