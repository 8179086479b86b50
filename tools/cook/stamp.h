#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cook {

// Raised whenever the cooker would make a different file from the same recipe, so that
// every item of that kind is cooked again: a new look of the drawings or the text, other
// shaping or synthesis of the sounds.
inline constexpr int picture_version = 3;
inline constexpr int sound_version = 1;

// The stamp of one item: a hash of the recipe and of everything else that decides the
// file: its kind's version and the shape of the output (size and frames).
std::string stamp_of(std::string_view recipe, std::string_view shape);

// Whether the output exists and the stamp stored beside it is this one.
bool is_fresh(const std::filesystem::path& output, const std::string& stamp);
// Stores the stamp beside the output, once the output is written.
void write_stamp(const std::filesystem::path& output, const std::string& stamp);

}  // namespace cook
