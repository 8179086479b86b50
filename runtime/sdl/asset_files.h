#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/asset_manifest.h"
#include "runtime/catalogue.h"
#include "runtime/game_tables.h"
#include "runtime/platform.h"

namespace rt {

// Where the cooked pictures and voices are: the build's asset folder, or the folder that
// the environment variable LN_ASSET_DIR names.
std::filesystem::path asset_dir();

std::filesystem::path picture_file(const std::filesystem::path& dir, const Picture& picture,
                                   int frame);
std::filesystem::path sound_file(const std::filesystem::path& dir, const Sound& sound);

// A cooked file read whole, or what is wrong with it. It is opened without blocking and
// only as a regular file (a named pipe, a device or a folder in its place is refused), and,
// when the manifest's entry is given, compared with the size and checksum it was cooked at.
struct CookedBytes {
    std::vector<unsigned char> bytes;
    std::string problem;  // "" when the bytes are good
};
CookedBytes read_cooked(const std::filesystem::path& file, const CookedFile* cooked);

// The start-up check of the cooked files, quick enough not to keep the first frame waiting:
// the folder and its manifest, then for each picture and sound of the catalogue that its
// file is in the manifest, is a regular file of the size it was cooked at, and has the
// header the lists describe (only regular files are opened). One line for each problem; a
// folder that is missing, empty or not a folder is one line.
struct AssetCheck {
    std::optional<Manifest> manifest;  // when the folder has a readable one
    std::vector<std::string> problems;
};
AssetCheck check_asset_files(const Catalogue& catalogue, const std::filesystem::path& dir);

// The pictures that the first room can draw, to be decoded while the window opens.
std::vector<Picture> first_room_pictures(const GameTables& tables);

// Runs the check and writes each problem as an error line to the log; the manifest when
// no problem was found, else none.
std::unique_ptr<const Manifest> asset_files_ready(const Catalogue& catalogue,
                                                  const std::filesystem::path& dir, System& log);

}  // namespace rt
