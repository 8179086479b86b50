#pragma once

#include <string>

namespace rt {

// No texture is wider or taller than this (a picture's frame, an off-screen surface): the
// limit of many phones' GPUs.
inline constexpr int max_texture_side = 4096;

// One entry of the picture list. Size, origin and frames are what the runtime needs for
// drawing and hit areas; the recipe tells the asset cooker how to make the picture and
// means nothing to the runtime.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    double xorig = 0;
    double yorig = 0;
    int frames = 1;
    std::string recipe;
    // A picture always shown scaled down may be cooked and held that much smaller: its
    // frames are then texture_scale times its size in pixels, its recipe and everything the
    // runtime does with it (drawing, hit areas) still in its own size.
    double texture_scale = 1;
};

// The size of a picture's frame in the cooked file and in memory, in pixels.
inline int texture_width(const Picture& picture) {
    return static_cast<int>(picture.width * picture.texture_scale + 0.5);
}
inline int texture_height(const Picture& picture) {
    return static_cast<int>(picture.height * picture.texture_scale + 0.5);
}

// Every cooked sound is 16-bit mono, at this many samples a second.
inline constexpr int sound_rate = 22050;

// One entry of the sound list. `frames` is the longest the recording may last: the cooker
// fails when a recording is longer, and the headless platform lets the sound play for
// exactly that long.
struct Sound {
    std::string name;
    int frames = 60;
    std::string recipe;
};

}  // namespace rt
