#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// The largest files the cooker can write, so that a file said to be larger is refused
// before any of it is read.
// A picture's frame is at most max_texture_side square, 8-bit RGBA; as PNG each of its rows
// carries a filter byte.
inline constexpr std::uint64_t largest_frame_rows =
    std::uint64_t{max_texture_side} * (1 + 4 * std::uint64_t{max_texture_side});
// Deflate grows rows it cannot compress only by its stored blocks' 5 bytes in 65,535, and
// libpng frames them as IDAT chunks of 12 bytes in 8,192: less than one part in 256 together.
// The signature, IHDR, IEND and zlib's own header and trailer fit in 4 KiB.
inline constexpr std::uint64_t largest_picture_file =
    largest_frame_rows + largest_frame_rows / 256 + 4096;
// A cooked sound is 16-bit mono at sound_rate and lasts no longer than its limit (the cooker
// fails it otherwise): the longest limit of the lists, behind a RIFF header that fits in
// 4 KiB.
std::uint64_t largest_sound_file(const std::vector<Sound>& sounds);
// The manifest of the lists' files, each size and checksum at its longest.
std::uint64_t largest_manifest(const std::vector<Picture>& pictures,
                               const std::vector<Sound>& sounds);

std::string manifest_text(const Manifest& manifest);
// None when the text is not a manifest.
std::optional<Manifest> parse_manifest(std::istream& in);

}  // namespace rt
