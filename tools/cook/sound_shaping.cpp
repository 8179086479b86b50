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
constexpr double silence_db = -60.0;
// The loud core: every window within this many dB of the loudest.
constexpr double core_below_loudest_db = -40.0;
// The background noise is the level of the quietest tenth of the windows (a voice
// recording begins and ends with a pause).
constexpr double noise_quantile = 0.1;
// A window belongs to the sound while it stays this far above the background ...
constexpr double edge_above_noise_db = 12.0;
// ... and never lower than this below the loudest, for a background of digital silence.
constexpr double edge_below_loudest_db = -60.0;
// A dip this short inside a weak edge (the closure before a final "t") does not end it.
constexpr double edge_gap_seconds = 0.080;
// The weak edges reach at most this far beyond the core, so no long noise is left.
constexpr double edge_margin_seconds = 0.250;
// Kept beyond the last window of sound, for the fade to work in.
constexpr double edge_pad_seconds = 0.010;
// The level given to a window of zeros, so that every level is a number.
constexpr double digital_silence_db = -120.0;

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

double gain_to_decibels(double gain) {
    return 20 * std::log10(std::max(gain, decibels_to_gain(digital_silence_db)));
}

// The level of each window in dBFS; the last window may be shorter.
std::vector<double> window_levels(const Audio& audio, std::size_t window) {
    const float* data = audio.samples.data();
    const std::size_t count = audio.samples.size();
    std::vector<double> levels;
    for (std::size_t at = 0; at < count; at += window) {
        levels.push_back(gain_to_decibels(rms_of(data + at, data + std::min(count, at + window))));
    }
    return levels;
}

// The level of the recording's background noise: a tenth of its windows are quieter.
double noise_floor(std::vector<double> levels) {
    const auto at = levels.begin() + static_cast<long>(noise_quantile * (levels.size() - 1));
    std::nth_element(levels.begin(), at, levels.end());
    return *at;
}

// How far a weak edge of the sound reaches outwards from the core.
struct Edge {
    double level;      // the lowest level that still counts as sound
    long longest_gap;  // windows below it that the edge may cross
    long margin;       // windows beyond the core that the edge may reach
};

// The outermost window, stepping from the core's window `from` by `step`, that is still
// part of the sound.
long reach_edge(const std::vector<double>& levels, long from, long step, const Edge& edge) {
    const auto count = static_cast<long>(levels.size());
    long reached = from;
    long gap = 0;
    for (long at = from + step; at >= 0 && at < count && std::abs(at - from) <= edge.margin;
         at += step) {
        if (levels[static_cast<std::size_t>(at)] >= edge.level) {
            reached = at;
            gap = 0;
        } else if (++gap > edge.longest_gap) {
            break;
        }
    }
    return reached;
}

// The gain that brings the audio to the target loudness, or its peak to the cap if that is
// less; 1 for silence.
double loudness_gain(const Audio& audio) {
    const double peak = peak_of(audio);
    if (peak == 0) return 1;
    const double rms = rms_of(audio.samples.data(), audio.samples.data() + audio.samples.size());
    return std::min(decibels_to_gain(target_rms_db) / rms, decibels_to_gain(peak_cap_db) / peak);
}

void scale(Audio& audio, double gain) {
    for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

std::size_t fade_length(const Audio& audio, double seconds) {
    return std::min(audio.samples.size() / 2, static_cast<std::size_t>(seconds * audio.rate));
}

// The gain of the i-th sample from the silent end of a fade `length` samples long: a raised
// cosine from 0 up to (nearly) 1.
float fade_gain(std::size_t i, std::size_t length) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                   static_cast<double>(length)));
}

// How many samples from `from` on stay no louder than `faint`.
template <typename Samples>
long faint_samples(Samples from, Samples end, double faint) {
    return std::find_if(from, end, [faint](float s) { return std::abs(s) > faint; }) - from;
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

SampleRange sounding_range(const Audio& audio) {
    if (peak_of(audio) < decibels_to_gain(silence_db)) return {};
    const auto window = std::max<std::size_t>(1, std::lround(trim_window_seconds * audio.rate));
    const std::vector<double> levels = window_levels(audio, window);
    const double loudest = *std::max_element(levels.begin(), levels.end());
    const auto in_core = [&](double level) { return level >= loudest + core_below_loudest_db; };
    const auto core_first = std::find_if(levels.begin(), levels.end(), in_core) - levels.begin();
    const auto core_last =
        levels.rend() - 1 - std::find_if(levels.rbegin(), levels.rend(), in_core);
    const double edge =
        std::max(noise_floor(levels) + edge_above_noise_db, loudest + edge_below_loudest_db);
    const auto windows_of = [&](double seconds) {
        return static_cast<long>(std::lround(seconds / trim_window_seconds));
    };
    const Edge reach{edge, windows_of(edge_gap_seconds), windows_of(edge_margin_seconds)};
    const long first = reach_edge(levels, core_first, -1, reach);
    const long last = reach_edge(levels, core_last, 1, reach);
    const auto pad = static_cast<long>(edge_pad_seconds * audio.rate);
    const auto count = static_cast<long>(audio.samples.size());
    return {
        static_cast<std::size_t>(std::max(0L, first * static_cast<long>(window) - pad)),
        static_cast<std::size_t>(std::min(count, (last + 1) * static_cast<long>(window) + pad))};
}

Audio trim_silence(const Audio& audio) {
    const SampleRange range = sounding_range(audio);
    return {audio.rate, std::vector<float>(audio.samples.begin() + static_cast<long>(range.begin),
                                           audio.samples.begin() + static_cast<long>(range.end))};
}

void normalise_loudness(Audio& audio) {
    scale(audio, loudness_gain(audio));
}

void fade_in(Audio& audio, double seconds) {
    const std::size_t length = fade_length(audio, seconds);
    for (std::size_t i = 0; i < length; ++i) audio.samples[i] *= fade_gain(i, length);
}

void fade_out(Audio& audio, double seconds) {
    const std::size_t count = audio.samples.size();
    const std::size_t length = fade_length(audio, seconds);
    for (std::size_t i = 0; i < length; ++i) audio.samples[count - 1 - i] *= fade_gain(i, length);
}

void fade_edges(Audio& audio) {
    fade_in(audio, fade_seconds);
    fade_out(audio, fade_seconds);
}

Audio shape_recording(const std::vector<Audio>& phrases) {
    std::vector<Audio> said;
    // Every phrase's words back to back: one gain for them all keeps them one voice.
    Audio words{rt::sound_rate, {}};
    for (const Audio& raw : phrases) {
        said.push_back(trim_silence(resample(raw, rt::sound_rate)));
        words.samples.insert(words.samples.end(), said.back().samples.begin(),
                             said.back().samples.end());
    }
    const double gain = loudness_gain(words);
    // The breath is the pause heard: the faint ends of the phrases either side of it count
    // towards it, so the quiet added is what they leave.
    const double faint = peak_of(words) * gain * decibels_to_gain(-breath_below_peak_db);
    const auto breath = static_cast<long>(std::lround(breath_seconds * rt::sound_rate));
    Audio out{rt::sound_rate, {}};
    for (Audio& phrase : said) {
        if (phrase.samples.empty()) continue;
        scale(phrase, gain);
        fade_edges(phrase);
        if (!out.samples.empty()) {
            const long quiet = faint_samples(out.samples.rbegin(), out.samples.rend(), faint) +
                               faint_samples(phrase.samples.begin(), phrase.samples.end(), faint);
            out.samples.resize(
                out.samples.size() + static_cast<std::size_t>(std::max(0L, breath - quiet)), 0.0f);
        }
        out.samples.insert(out.samples.end(), phrase.samples.begin(), phrase.samples.end());
    }
    return out;
}

}  // namespace cook
