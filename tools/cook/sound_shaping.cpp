#include "tools/cook/sound_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cook {

namespace {

// The resampling filter reaches this many zero crossings of the output rate either side.
constexpr int filter_half_width = 16;
// Its cut-off, as a fraction of the lower Nyquist frequency: a little room for the roll-off.
constexpr double filter_cutoff = 0.95;

constexpr double trim_window_seconds = 0.010;
constexpr double trim_floor_db = -40.0;
constexpr double silence_db = -60.0;
constexpr double lead_in_seconds = 0.020;
constexpr double tail_seconds = 0.040;
constexpr double fade_seconds = 0.005;

double sinc(double x) {
    if (std::abs(x) < 1e-9) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// The Blackman window on -1..1: its side lobes lie below -58 dB.
double blackman(double x) {
    const double a = std::numbers::pi * x;
    return 0.42 + 0.5 * std::cos(a) + 0.08 * std::cos(2 * a);
}

double rms_of(const float* begin, const float* end) {
    double sum = 0;
    for (const float* s = begin; s != end; ++s) sum += static_cast<double>(*s) * *s;
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
}

double peak_of(const Audio& audio) {
    double peak = 0;
    for (const float s : audio.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

}  // namespace

double decibels_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

Audio resample(const Audio& audio, int rate) {
    if (audio.rate == rate) return audio;
    const double ratio = static_cast<double>(rate) / audio.rate;
    const double scale = std::min(1.0, ratio);
    // Cut-off in cycles per input sample, and the filter's reach in input samples.
    const double cutoff = 0.5 * scale * filter_cutoff;
    const double reach = filter_half_width / scale;
    const auto in_count = static_cast<long>(audio.samples.size());
    Audio out{rate, {}};
    out.samples.resize(static_cast<std::size_t>(std::floor(in_count * ratio)));
    for (std::size_t n = 0; n < out.samples.size(); ++n) {
        const double t = static_cast<double>(n) / ratio;
        const long first = std::max(0L, static_cast<long>(std::ceil(t - reach)));
        const long last = std::min(in_count - 1, static_cast<long>(std::floor(t + reach)));
        double sum = 0;
        for (long k = first; k <= last; ++k) {
            const double x = static_cast<double>(k) - t;
            sum += audio.samples[static_cast<std::size_t>(k)] * 2 * cutoff * sinc(2 * cutoff * x) *
                   blackman(x / reach);
        }
        out.samples[n] = static_cast<float>(sum);
    }
    return out;
}

Audio trim_silence(const Audio& audio) {
    Audio out{audio.rate, {}};
    if (peak_of(audio) < decibels_to_gain(silence_db)) return out;
    const auto window = std::max<std::size_t>(1, std::lround(trim_window_seconds * audio.rate));
    const float* data = audio.samples.data();
    const std::size_t count = audio.samples.size();
    std::vector<double> levels;
    for (std::size_t at = 0; at < count; at += window) {
        levels.push_back(rms_of(data + at, data + std::min(count, at + window)));
    }
    const double floor =
        *std::max_element(levels.begin(), levels.end()) * decibels_to_gain(trim_floor_db);
    const auto loud = [floor](double level) { return level >= floor; };
    const std::size_t first = std::find_if(levels.begin(), levels.end(), loud) - levels.begin();
    const std::size_t last =
        levels.size() - 1 - (std::find_if(levels.rbegin(), levels.rend(), loud) - levels.rbegin());
    const auto lead_in = static_cast<std::size_t>(lead_in_seconds * audio.rate);
    const auto tail = static_cast<std::size_t>(tail_seconds * audio.rate);
    const std::size_t begin = first * window > lead_in ? first * window - lead_in : 0;
    const std::size_t end = std::min(count, (last + 1) * window + tail);
    out.samples.assign(audio.samples.begin() + static_cast<long>(begin),
                       audio.samples.begin() + static_cast<long>(end));
    return out;
}

void normalise_loudness(Audio& audio) {
    const double peak = peak_of(audio);
    if (peak == 0) return;
    const double rms = rms_of(audio.samples.data(), audio.samples.data() + audio.samples.size());
    const double gain =
        std::min(decibels_to_gain(target_rms_db) / rms, decibels_to_gain(peak_cap_db) / peak);
    for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

void fade_edges(Audio& audio) {
    const std::size_t count = audio.samples.size();
    const std::size_t length =
        std::min(count / 2, static_cast<std::size_t>(fade_seconds * audio.rate));
    for (std::size_t i = 0; i < length; ++i) {
        // A raised cosine from 0 up to (nearly) 1.
        const auto gain = static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length));
        audio.samples[i] *= gain;
        audio.samples[count - 1 - i] *= gain;
    }
}

Audio shape_recording(const Audio& raw) {
    Audio audio = trim_silence(resample(raw, cooked_rate));
    normalise_loudness(audio);
    fade_edges(audio);
    return audio;
}

}  // namespace cook
