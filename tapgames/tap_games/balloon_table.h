#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/assets.h"

namespace tapgames {

// One number balloon: its type, its number, the number voice it says and its picture, a
// balloon of the number's colour with the number large on it. Tap in order's active
// numbers fly the same balloons.
struct BalloonMember {
    std::string name;
    int number;
    std::string sound;
    rt::Picture picture;
};

// The balloons of 1 to 100, in that order; they stand at the object list's places
// `first_balloon_place` on.
const std::vector<BalloonMember>& balloon_members();
inline constexpr int first_balloon_place = 906;

// Where balloons start: one of five lanes, below the bottom edge.
inline constexpr std::array<int, 5> balloon_lanes{192, 576, 960, 1344, 1728};
inline constexpr double balloon_start_y = 1300;
inline constexpr double balloon_speed = -7;

// Frames from the controller's creation to the first balloon, and the range of the
// frames between two balloons.
inline constexpr int first_balloon_frames = 30;
inline constexpr int fewest_frames_between = 30;
inline constexpr int most_frames_between = 70;

// The controller that sends the balloons up.
inline constexpr const char* balloon_controller_type = "obj_balloon_controll";
// The exit strip, across the whole room above its top edge: every balloon has risen out
// of sight when it meets it, and it lies far above the start line.
inline constexpr const char* exit_strip_type = "obj_balloon_destroy";
inline constexpr double exit_strip_y = -450;

inline constexpr const char* balloon_prompt = "snd_tap_the_balloons";
inline constexpr const char* balloon_pop = "snd_balloon_blast";

}  // namespace tapgames
