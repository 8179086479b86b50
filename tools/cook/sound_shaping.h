#pragma once

#include <cstddef>

#include "runtime/assets.h"
#include "tools/cook/wav.h"

namespace cook {

// The loudest sample of a shaped sound lies at this level (dBFS), below full scale so
// that nothing clips on the way to the speaker.
inline constexpr double peak_cap_db = -1.0;
// The loudness aimed at (RMS, dBFS) before the peak cap has its say.
inline constexpr double target_rms_db = -18.0;
// The pause, a breath long, between the phrases of a voice said one by one: this long
// below the sound's peak by more than breath_below_peak_db.
inline constexpr double breath_seconds = 0.2;
inline constexpr double breath_below_peak_db = 30.0;
// A fade at an end of a sound: long enough that a cut never clicks, too short to be heard.
inline constexpr double fade_seconds = 0.005;

double decibels_to_gain(double db);

// Converts to another sample rate through a windowed-sinc low-pass filter, so that nothing
// above the new Nyquist frequency folds back as a whistle.
Audio resample(const Audio& audio, int rate);

// The samples from `begin` up to (not including) `end`.
struct SampleRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Where the sound of a recording lies, measured in 10 ms windows against the recording's
// own background noise (its quietest tenth): the loud core, the windows within 40 dB of
// the loudest, and on either side the weak sound that stays well above the background (an
// "f", an "h", the release of a final "t", across a dip of up to 80 ms), for at most
// 250 ms, and 10 ms more. Audio without any sound above -60 dBFS has none.
SampleRange sounding_range(const Audio& audio);

// The samples of the sounding range alone: the silence at either end is cut.
Audio trim_silence(const Audio& audio);

// Scales to the target loudness, but never so far that the peak passes the cap.
void normalise_loudness(Audio& audio);

// Fades the start in, or the end out, over `seconds` (at most half the sound each).
void fade_in(Audio& audio, double seconds);
void fade_out(Audio& audio, double seconds);

// Fades both ends over fade_seconds so that a cut never clicks.
void fade_edges(Audio& audio);

// The recordings of a voice's phrases made one sound: each to the cooked rate, trimmed and
// faded, brought to one loudness together and joined with a breath between each two (the
// faint ends of the phrases are part of it).
Audio shape_recording(const std::vector<Audio>& phrases);

}  // namespace cook
