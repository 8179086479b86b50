#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "runtime/assets.h"

namespace rt {

// What the cooker made of one file: its size and a checksum of its bytes, so that the app
// can tell a file cut short or damaged from the one that was cooked.
struct CookedFile {
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

// Every cooked file by its path in the asset folder ("pictures/spr_title.png"), as the
// cooker writes it into the folder's manifest file, one line a file: size, checksum, path.
using Manifest = std::map<std::string, CookedFile>;

inline constexpr const char* manifest_file = "manifest.txt";

// A picture's frame is a file of its own, so that frames are decoded side by side and none
// is held wider than a frame: NAME.png for a picture of one frame, else NAME.0.png,
// NAME.1.png and on, in the folder of pictures.
std::string picture_file_name(const Picture& picture, int frame);
// Where a picture's frame and a sound lie in the asset folder.
std::string picture_path(const Picture& picture, int frame);
std::string sound_path(const Sound& sound);

// 64-bit FNV-1a of the bytes.
std::uint64_t checksum_of(std::span<const unsigned char> bytes);

// The manifest's entry for the path, or nullptr (also without a manifest).
const CookedFile* cooked_file(const Manifest* manifest, const std::string& path);

std::string manifest_text(const Manifest& manifest);
// None when the text is not a manifest.
std::optional<Manifest> parse_manifest(std::istream& in);

}  // namespace rt
