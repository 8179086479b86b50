#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/platform.h"

namespace rt {

// Where the cooked pictures and voices are: the build's asset folder, or the folder that
// the environment variable LN_ASSET_DIR names.
std::filesystem::path asset_dir();

std::filesystem::path picture_file(const std::filesystem::path& dir, const Picture& picture);
std::filesystem::path sound_file(const std::filesystem::path& dir, const Sound& sound);

// The start-up check of the cooked files: one line for each picture or sound of the
// catalogue whose file is missing, unreadable or not what the lists describe. It reads only
// the files' headers, so that the app's first frame is not kept waiting.
std::vector<std::string> check_asset_files(const Catalogue& catalogue,
                                           const std::filesystem::path& dir);

// The pictures that the first room shows when it starts: those of its placed instances.
std::vector<Picture> first_room_pictures(const Catalogue& catalogue);

// Runs the check and writes each problem as an error line to the log; false when any.
bool asset_files_ready(const Catalogue& catalogue, const std::filesystem::path& dir, System& log);

}  // namespace rt
