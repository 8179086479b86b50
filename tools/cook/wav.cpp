#include "tools/cook/wav.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace cook {

namespace {

std::uint32_t read_u32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t read_u16(const std::vector<char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void put_u32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

void put_u16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

constexpr std::uint16_t pcm = 1;
constexpr std::uint16_t extensible = 0xfffe;

}  // namespace

Audio read_wav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(path.string() + ": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw fail("not a RIFF WAVE file");
    }
    int channels = 0;
    Audio audio;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::size_t size = read_u32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) throw fail("chunk " + id + " runs past the end");
        if (id == "fmt ") {
            if (size < 16) throw fail("short fmt chunk");
            const std::uint16_t format = read_u16(bytes, body);
            channels = read_u16(bytes, body + 2);
            audio.rate = static_cast<int>(read_u32(bytes, body + 4));
            const int bits = read_u16(bytes, body + 14);
            if ((format != pcm && format != extensible) || bits != 16 || channels < 1) {
                throw fail("not 16-bit PCM");
            }
        } else if (id == "data") {
            if (channels == 0) throw fail("data before fmt");
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            audio.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const auto word = read_u16(bytes, body + 2 * (f * channels + c));
                    sum += static_cast<std::int16_t>(word) / 32768.0f;
                }
                audio.samples[f] = sum / static_cast<float>(channels);
            }
            return audio;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    throw fail("no data chunk");
}

void write_wav(const std::filesystem::path& path, const Audio& audio) {
    const auto data_size = static_cast<std::uint32_t>(2 * audio.samples.size());
    std::string out;
    out.reserve(44 + data_size);
    out += "RIFF";
    put_u32(out, 36 + data_size);
    out += "WAVEfmt ";
    put_u32(out, 16);
    put_u16(out, pcm);
    put_u16(out, 1);
    put_u32(out, static_cast<std::uint32_t>(audio.rate));
    put_u32(out, static_cast<std::uint32_t>(audio.rate) * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out += "data";
    put_u32(out, data_size);
    for (const float sample : audio.samples) {
        if (!(std::abs(sample) <= 1.0f))
            throw std::runtime_error(path.string() + ": sample out of range");
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
        put_u16(out, static_cast<std::uint16_t>(value));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace cook
