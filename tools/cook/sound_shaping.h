#pragma once

#include "tools/cook/wav.h"

namespace cook {

// Every cooked sound is mono at this rate.
inline constexpr int cooked_rate = 22050;
// The loudest sample of a shaped sound lies at this level (dBFS), below full scale so
// that nothing clips on the way to the speaker.
inline constexpr double peak_cap_db = -1.0;
// The loudness aimed at (RMS, dBFS) before the peak cap has its say.
inline constexpr double target_rms_db = -18.0;

double decibels_to_gain(double db);

// Converts to another sample rate through a windowed-sinc low-pass filter, so that nothing
// above the new Nyquist frequency folds back as a whistle.
Audio resample(const Audio& audio, int rate);

// Cuts the silence before the first and after the last 10 ms stretch whose level comes
// within 40 dB of the loudest one, keeping a short lead-in and tail so that soft onsets
// ("h") and endings ("s") survive. Audio without any sound above -60 dBFS comes back empty.
Audio trim_silence(const Audio& audio);

// Scales to the target loudness, but never so far that the peak passes the cap.
void normalise_loudness(Audio& audio);

// Fades both ends over a few milliseconds so that a cut never clicks.
void fade_edges(Audio& audio);

// A recording of the voice: to the cooked rate, trimmed, normalised, faded.
Audio shape_recording(const Audio& raw);

}  // namespace cook
