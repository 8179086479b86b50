#include "tools/cook/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include "tools/cook/sound_shaping.h"

namespace cook {

namespace {

// A tone whose pitch glides from one frequency to another under a fast attack and an
// exponential decay: the one shape every effect here is made of.
struct Chirp {
    double seconds;
    double start_hz;
    double end_hz;
    double attack_seconds;
    double decay_seconds;  // time constant of the decay
};

Audio chirp(const Chirp& c) {
    Audio audio{rt::sound_rate, {}};
    const auto count = static_cast<std::size_t>(c.seconds * rt::sound_rate);
    audio.samples.resize(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rt::sound_rate;
        // An exponential glide sounds even to the ear, unlike a linear one.
        const double hz = c.start_hz * std::pow(c.end_hz / c.start_hz, t / c.seconds);
        phase += 2 * std::numbers::pi * hz / rt::sound_rate;
        const double envelope =
            std::min(1.0, t / c.attack_seconds) * std::exp(-t / c.decay_seconds);
        audio.samples[i] = static_cast<float>(0.5 * envelope * std::sin(phase));
    }
    return audio;
}

// A button click: a short, soft, falling "tock", about 4 frames long.
Audio click() {
    Audio body = chirp({0.070, 1400, 520, 0.001, 0.012});
    // An octave below adds body, so that it sounds like wood rather than a beep.
    const Audio low = chirp({0.070, 700, 260, 0.002, 0.016});
    for (std::size_t i = 0; i < body.samples.size(); ++i) body.samples[i] += 0.6f * low.samples[i];
    return body;
}

// A card dropping into its slot: a soft, low "thup" that falls fast, about 12 frames long.
Audio drop() {
    Audio body = chirp({0.200, 320, 90, 0.002, 0.045});
    // A brief high tap on top, so that it lands rather than hums.
    const Audio tap = chirp({0.200, 1800, 900, 0.0005, 0.006});
    for (std::size_t i = 0; i < body.samples.size(); ++i) body.samples[i] += 0.35f * tap.samples[i];
    return body;
}

// A shape appearing: a bright rising glide with a higher glide over it, about half a second.
Audio appear() {
    Audio body = chirp({0.500, 520, 1560, 0.020, 0.160});
    const Audio sparkle = chirp({0.500, 1040, 3120, 0.040, 0.100});
    for (std::size_t i = 0; i < body.samples.size(); ++i) {
        body.samples[i] += 0.4f * sparkle.samples[i];
    }
    return body;
}

// White noise in [-1, 1) from the minimal standard generator, whose every output the standard
// fixes. The mapping is ours, not a standard distribution's, whose algorithm each standard
// library chooses; it is the one libstdc++ follows for this generator and a float.
float white(std::minstd_rand& noise) {
    // The generator's 2^31 - 2 values, as a float: 2^31.
    constexpr float values = 2147483648.0F;
    const float unit = static_cast<float>(noise() - std::minstd_rand::min()) / values;
    return std::min(unit, std::nextafter(1.0F, 0.0F)) * 2 - 1;
}

// A balloon's pop: a sharp burst of noise over a low thump, gone within about 8 frames. The
// noise has a fixed seed, so every cook makes the same pop.
Audio pop() {
    Audio audio = chirp({0.140, 240, 70, 0.001, 0.030});
    std::minstd_rand noise(1);
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rt::sound_rate;
        audio.samples[i] += static_cast<float>(0.7 * std::exp(-t / 0.012)) * white(noise);
    }
    return audio;
}

// An effect stops while its decay still sounds, where a voice stops in the quiet its trim
// found: it fades out over twice as long, so that the stop is never heard.
constexpr double fade_out_seconds = 2 * fade_seconds;

struct Effect {
    std::string_view name;
    Audio (*make)();
    // A burst that starts at full strength (the pop) is not faded in: its start is the sound.
    bool sharp_start = false;
};

constexpr std::array effects{
    Effect{"click", click},
    Effect{"drop", drop},
    Effect{"appear", appear},
    Effect{"pop", pop, true},
};

}  // namespace

Audio synthesise_effect(std::string_view name) {
    std::string known;
    for (const Effect& effect : effects) {
        if (effect.name != name) {
            known += (known.empty() ? "" : ", ") + std::string(effect.name);
            continue;
        }
        Audio audio = effect.make();
        if (!effect.sharp_start) fade_in(audio, fade_seconds);
        fade_out(audio, fade_out_seconds);
        return audio;
    }
    throw std::runtime_error("no effect named \"" + std::string(name) + "\" (known: " + known +
                             ")");
}

}  // namespace cook
