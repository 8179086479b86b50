#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cook {

// Raised whenever the cooker would make a different file from the same recipe (a new
// drawing look, other shaping of the voices), so that every item is cooked again.
inline constexpr int cooker_version = 1;

// The stamp of one item: a hash of the cooker version, the recipe and the shape of the
// output (size and frames), everything that decides the file.
std::string stamp_of(std::string_view recipe, std::string_view shape);

// Whether the output exists and the stamp stored beside it is this one.
bool is_fresh(const std::filesystem::path& output, const std::string& stamp);
// Stores the stamp beside the output, once the output is written.
void write_stamp(const std::filesystem::path& output, const std::string& stamp);

}  // namespace cook
