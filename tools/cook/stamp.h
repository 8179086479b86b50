#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cook {

// The stamp of one item: a hash of the recipe and of everything else that decides the
// file: the shape of the output (size and frames) and a hash of the cooker's code that
// makes that kind of item (cook_sources.h, written by the build), so that a change of how
// the cooker draws or speaks cooks every picture or every sound again.
std::string stamp_of(std::string_view recipe, std::string_view shape);

// Whether the output exists and the stamp stored beside it is this one.
bool is_fresh(const std::filesystem::path& output, const std::string& stamp);
// Stores the stamp beside the output, once the output is written.
void write_stamp(const std::filesystem::path& output, const std::string& stamp);

}  // namespace cook
